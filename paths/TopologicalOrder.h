#pragma once

#include <optional>
#include <vector>

/// \file
/// varnel::topologicalOrder, the vertices of a directed graph with every edge
/// leading forward, found by a depth-first search.

namespace varnel {

class Graph;

/// Every vertex of the directed graph g once, in an order where each edge
/// leads from an earlier vertex to a later one; none when a cycle stands in
/// the way. It is the vertices by decreasing finish time in the depth-first
/// search of the whole graph (a tree from each vertex in id order that no
/// earlier tree reached, each list walked in its order): the order BGL's
/// topological_sort writes, reversed. The search stops at its first back
/// edge, which closes a cycle (findCycle gives it). An undirected graph,
/// whose every edge leads both ways, raises std::invalid_argument.
///
/// Costs a pass that copies the lists as compressed rows (4 bytes a cell and
/// 4 a vertex; 8 a vertex past 2^32 cells), then a depth-first search of the
/// whole graph over the copy, O(V + E) time in all; a byte a vertex for the
/// search, 4 bytes a vertex for the order, and 24 bytes for each vertex on
/// the walk. Writes nothing.
std::optional<std::vector<int>> topologicalOrder(const Graph& g);

}  // namespace varnel
