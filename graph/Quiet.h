#pragma once

/// \file
/// varnel::quiet, which picks the Graph constructors that write nothing.

namespace varnel {

/// Picks the Graph constructors that write nothing anywhere: a negative count
/// raises without a diagnostic line, and refused pairs go unreported.
///
///     Graph g(quiet, n, true);
struct Quiet {
    explicit constexpr Quiet() = default;
};
/// The one value of Quiet.
inline constexpr Quiet quiet{};

}  // namespace varnel
