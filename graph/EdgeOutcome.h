#pragma once

/// \file
/// varnel::EdgeOutcome, what Graph::addEdge and Graph::insertEdge made of an edge.

namespace varnel {

/// What became of an edge handed to a Graph.
enum class EdgeOutcome {
    /// Stored, at least in part. Directed: va->vb's cell is new, at the end of
    /// va's list. Undirected: at least one of its two cells is new, each new
    /// one at the end of its list (vb in va's, va in vb's); a cell that was
    /// there already stays where it stood, so that vb may not be last in
    /// va's list.
    added,
    /// An id lay outside 0 .. N-1; nothing was stored or counted.
    outOfRange,
    /// Both ids were the same vertex; nothing was stored or counted.
    selfLoop,
    /// Already there; nothing was stored, but the edge was counted.
    duplicate,
};

}  // namespace varnel
