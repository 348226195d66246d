#pragma once

// A neighbouring header by file name: installed, it stands in varnel/paths/.
#include "VertexParts.h"

/// \file
/// varnel::connectedParts, the parts of an undirected graph that paths join,
/// found by a search of the whole graph.

namespace varnel {

class Graph;

/// The connected parts of the undirected graph g: two vertices share a part
/// when a path joins them. The parts are numbered by their lowest vertex:
/// part 0 holds vertex 0, part 1 the lowest vertex outside part 0, and so on;
/// each is a tree of the search of the whole graph. The lists must mirror
/// each other, as addEdge keeps them. A directed graph raises
/// std::invalid_argument.
///
/// One breadth-first search of the whole graph: O(V + E) time, and the
/// memory of a Paths (9 bytes a vertex, with its queue 13) and 4 bytes a
/// vertex for the answer. Writes nothing.
VertexParts connectedParts(const Graph& g);

}  // namespace varnel
