#pragma once

#include <optional>
#include <vector>

/// \file
/// varnel::findCycle, a cycle of a graph, found by a depth-first search.

namespace varnel {

class Graph;

/// A cycle of g, or none when g has none. The depth-first search of the whole
/// graph (a tree from each vertex in id order that no earlier tree reached,
/// each list walked in its order) stops at its first back edge v -> w, an
/// edge to a vertex w still on its walk; the cycle is the walk from w down to
/// v: each vertex has an edge to the next, and the last, v, one to the first.
///
/// In an undirected graph, whose lists must mirror each other as addEdge
/// keeps them, the edge from v back to the vertex v was reached from is the
/// tree edge itself, seen from its other end, and closes nothing: the search
/// passes over it, so a cycle found there has three vertices or more.
///
/// Costs a depth-first search of the whole graph up to the cycle, O(V + E)
/// time, and the memory of a Paths (9 bytes a vertex) and 12 bytes for each
/// vertex on the walk. Writes nothing.
std::optional<std::vector<int>> findCycle(const Graph& g);

}  // namespace varnel
