#pragma once

#include <iosfwd>

// A neighbouring header by file name: installed, it stands in varnel/draw/.
#include "DotMarks.h"

namespace varnel {

class Graph;
class Paths;

/// \file
/// Graphviz DOT documents of a graph, and of what a search of it found, for
/// `dot -Tsvg` and its kin. They are written in one pass, through a buffer of
/// fixed size, and the stream's buffer is flushed every few tens of KiB on
/// the way, so that a document leaves as it is made; nothing else is written
/// anywhere: the graph's lists are read without their trace lines.

/// A directed graph as a digraph with -> edges, an undirected one as a graph
/// with -- edges, each edge once, from its lower end. The lists of an
/// undirected graph must mirror each other, as addEdge keeps them: a cell
/// that stands only in its higher end's list (addAdj alone makes one) is not
/// drawn, for finding its mirror missing would cost a walk of the other list
/// per edge. Every vertex 0 .. N-1 is declared in order, isolated ones too,
/// then the edges follow list after list, each in its list's order; edges in
/// a row that are drawn alike share a statement, "0 -> {1 2 3};". On a
/// failed write the stream's badbit is set.
void writeDot(std::ostream& out, const Graph& g);

/// The same, with what found, a search of g, marks: its root as a double
/// circle, each tree edge, from found.getFromVertex(w) to w, in bold, the
/// vertices it did not reach in grey, and a label that names the root and
/// the search, as found.kind() tells it.
void writeDot(std::ostream& out, const Graph& g, const Paths& found);

/// The same, with the marks asked for besides (see DotMarks). The edge kinds
/// are those of found's own search, which a depth-first search of g from
/// found's root walks again: when its tree is not found's (found was a
/// breadth-first search, one from several roots, or of g as it was before
/// its last edges), no edge is given a kind. The parts are those of the whole
/// graph, stronglyConnectedParts' (connectedParts' when undirected). Either
/// mark costs a search of the graph besides; asked for nothing, the document
/// is the one above, byte for byte.
void writeDot(std::ostream& out, const Graph& g, const Paths& found, DotMarks marks);

}  // namespace varnel
