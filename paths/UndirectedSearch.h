#pragma once

#include <stdexcept>
#include <type_traits>
#include <vector>

// Neighbouring headers by file name: installed, they stand in varnel/paths/
// and varnel/graph/.
#include "../graph/Graph.h"
#include "EveryVertex.h"
#include "ObserverCalls.h"
#include "Paths.h"
#include "SearchControl.h"
#include "SearchKind.h"
#include "SearchObserver.h"

/// \file
/// varnel::undirectedDepthFirst, a depth-first search that takes each edge
/// of an undirected graph once.

namespace varnel {

namespace detail {

// An observer's calls as an undirected search makes them. Each undirected
// edge has a cell in both of its vertices' lists, and the depth-first search
// walks both: the cell that leads back to the vertex a vertex was reached
// from is passed over, and so is the second sighting of a back edge, which
// the search takes for a forward edge from the other end (its vertex,
// finished, was reached through this one): forwardOrCrossEdge is not
// passed on. Every other call passes through unchanged.
template <typename Calls>
class UndirectedCalls {
public:
    explicit UndirectedCalls(Calls& calls) : calls_(calls) {}

    decltype(auto) startVertex(int root) { return calls_.startVertex(root); }
    decltype(auto) discoverVertex(int v, int from) {
        walk_.push_back(v);
        return calls_.discoverVertex(v, from);
    }
    decltype(auto) examineVertex(int v) { return calls_.examineVertex(v); }
    decltype(auto) treeEdge(int va, int vb) { return calls_.treeEdge(va, vb); }
    // Whether the edge is one at all is known at backEdge.
    void nonTreeEdge(int /*va*/, int /*vb*/) const {}
    SearchControl backEdge(int va, int vb) {
        // va stands on top of the walk; the vertex below it is its predecessor.
        if (walk_.size() > 1 && walk_[walk_.size() - 2] == vb) return SearchControl::proceed;
        if (stopsAfter([&] { return calls_.nonTreeEdge(va, vb); })) return SearchControl::stop;
        if (stopsAfter([&] { return calls_.backEdge(va, vb); })) return SearchControl::stop;
        return SearchControl::proceed;
    }
    decltype(auto) finishVertex(int v, int from) {
        walk_.pop_back();
        return calls_.finishVertex(v, from);
    }

private:
    Calls& calls_;
    // The vertices whose lists are being walked, root first.
    std::vector<int> walk_;
};

inline void checkUndirected(const Graph& g) {
    if (g.directed()) {
        throw std::invalid_argument("undirectedDepthFirst: the graph is directed");
    }
}

template <typename Roots, typename Observer>
Paths searchUndirected(const Graph& g, const Roots& roots, Observer& observer) {
    checkUndirected(g);
    checkObserver<Observer>();
    // It keeps no times: no edge is forward or cross in an undirected search.
    Calls<Observer> calls(observer, nullptr);
    UndirectedCalls<Calls<Observer>> undirected(calls);
    return Paths(g, roots, SearchKind::depthFirst, undirected);
}

}  // namespace detail

/// A depth-first search of an undirected graph from root, writing nothing,
/// that reports each edge once: as a tree edge, or, when it closes a cycle,
/// as nonTreeEdge and backEdge from the end reached later. The edge a vertex
/// was reached by is not reported again from that vertex, and
/// forwardOrCrossEdge is never called, so that a back edge is heard exactly
/// when the graph has a cycle. The other calls, and the answers, are those of
/// Paths(g, root, SearchKind::depthFirst, observer), but that it keeps no
/// times (forwardEdge and crossEdge are never called). A directed graph raises
/// std::invalid_argument; a root out of range std::out_of_range.
///
///     struct FirstCycle {
///         int va = -1, vb = -1;
///         varnel::SearchControl backEdge(int a, int b) {
///             va = a;
///             vb = b;
///             return varnel::SearchControl::stop;
///         }
///     };
///
/// Its walk keeps 4 bytes per vertex on it, and the search a flag per vertex
/// of the graph.
template <typename Observer>
Paths undirectedDepthFirst(const Graph& g, int root, Observer&& observer) {
    return detail::searchUndirected(g, root, observer);
}
/// The same from several roots, each in turn that no earlier tree reached.
template <typename Observer>
Paths undirectedDepthFirst(const Graph& g, const std::vector<int>& roots, Observer&& observer) {
    return detail::searchUndirected(g, roots, observer);
}
/// The same from every vertex in id order that no earlier tree reached: one
/// tree for each connected part.
template <typename Observer>
Paths undirectedDepthFirst(const Graph& g, EveryVertex every, Observer&& observer) {
    return detail::searchUndirected(g, every, observer);
}

}  // namespace varnel
