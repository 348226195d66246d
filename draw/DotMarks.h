#pragma once

/// \file
/// varnel::DotMarks, what a drawing of a search marks besides its tree.

namespace varnel {

/// What writeDot marks of a search besides its root, its tree and the
/// vertices it did not reach: each mark drawn only when asked for.
struct DotMarks {
    /// Each edge the depth-first search walked but did not take, by its
    /// kind: "back" to a vertex still on the walk, closing a cycle (dashed);
    /// "forward" to one reached after the edge's start and finished
    /// (dotted); "cross" to one finished before the edge's start was reached
    /// (dotted). In an undirected graph every such edge is a back edge.
    bool edgeKinds = false;
    /// Each strongly connected part of two vertices or more (in an
    /// undirected graph, each connected part) filled with a colour of its
    /// own, from a palette of eight that repeats, in the order of the parts'
    /// numbers; a vertex alone in its part stays unfilled.
    bool strongParts = false;
};

}  // namespace varnel
