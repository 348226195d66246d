#pragma once

namespace varnel {

/// Picks the Graph constructors that write nothing anywhere: a negative count
/// raises without a diagnostic line, and refused pairs go unreported.
///
///     Graph g(quiet, n, true);
struct Quiet {
    explicit constexpr Quiet() = default;
};
inline constexpr Quiet quiet{};

}  // namespace varnel
