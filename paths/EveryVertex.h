#pragma once

/// \file
/// varnel::everyVertex, which picks the Paths constructors that search the whole graph.

namespace varnel {

/// Picks the Paths constructors that search the whole graph: every vertex in
/// id order that no earlier tree reached starts a tree of its own.
///
///     varnel::Paths forest(g, varnel::everyVertex, varnel::SearchKind::depthFirst);
struct EveryVertex {
    explicit constexpr EveryVertex() = default;
};
/// The one value of EveryVertex.
inline constexpr EveryVertex everyVertex{};

}  // namespace varnel
