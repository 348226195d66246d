#pragma once

namespace varnel {

/// What became of an edge handed to a Graph.
enum class EdgeOutcome {
    /// Stored: its cell is at the end of its first vertex's list (and, in an
    /// undirected graph, at least one of its two cells is new).
    added,
    /// An id lay outside 0 .. N-1; nothing was stored or counted.
    outOfRange,
    /// Both ids were the same vertex; nothing was stored or counted.
    selfLoop,
    /// Already there; nothing was stored, but the edge was counted.
    duplicate,
};

}  // namespace varnel
