#pragma once

// A neighbouring header by file name: installed, it stands in varnel/paths/.
#include "VertexParts.h"

/// \file
/// varnel::stronglyConnectedParts, the parts of a directed graph whose
/// vertices all reach each other, found by a depth-first search.

namespace varnel {

class Graph;

/// The strongly connected parts of the directed graph g: two vertices share
/// a part when each can be reached from the other. The parts are numbered in
/// a topological order of the graph of parts, so that every edge between two
/// parts leads from the lower number to the higher: part 0 is reached from
/// no other part. Of those orders it is the one of decreasing finish time of
/// each part's first vertex reached in the depth-first search of the whole
/// graph (a tree from each vertex in id order that no earlier tree reached,
/// each list walked in its order), so part 0 holds the last tree's root; and
/// it is the order in which a second search, of the reversed graph from the
/// roots by decreasing finish time, finds the parts. An undirected graph
/// raises std::invalid_argument.
///
/// One search, Tarjan's in Pearce's form, over a copy of the lists as
/// compressed rows (4 bytes a cell and 4 a vertex; 8 a vertex past 2^32
/// cells, made in one pass): O(V + E) time, 4 bytes a vertex for the answer,
/// which also serves as the search's own record, and up to 28 bytes a vertex
/// for the vertices on the walk and those whose part is still open. Writes
/// nothing.
VertexParts stronglyConnectedParts(const Graph& g);

}  // namespace varnel
