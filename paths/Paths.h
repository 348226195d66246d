#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

// Neighbouring headers by file name: installed, they stand in varnel/paths/
// and varnel/graph/.
#include "../graph/Graph.h"
#include "EveryVertex.h"
#include "ObserverCalls.h"
#include "SearchControl.h"
#include "SearchKind.h"
#include "SearchObserver.h"
#include "VertexArray.h"

/// \file
/// varnel::Paths, a search of a graph and the answers it leaves.

namespace varnel {

/// The outcome of one search of a graph: which vertices it reached, from which
/// vertex each was first reached and, after a breadth-first search, how many
/// edges away each lies. A search starts from one root, from a list of them,
/// or from every vertex; the whole search runs in the constructor, and
/// queries only read the result.
///
/// Two families of calls. The library's write nothing anywhere: a caller who
/// wants the steps passes an observer (see SearchObserver.h), and the
/// constructors raise std::out_of_range for a root out of range, with a
/// message that names it and the range. The console's, listed after them,
/// write to standard output: those taking the graph by pointer (the first
/// constructor, dfs, bfs) the search's trace, and those that report an id out
/// of range (hasPathTo, getFromVertex, getDistanceTo) a diagnostic line.
///
/// A Paths can be moved, not copied. A moved-from Paths is as a search of a
/// graph of no vertices: every id is out of range for it (reaches answers
/// false, predecessor and distance -1, pathTo nothing), getRoot answers -1,
/// and it can be destroyed or assigned to.
///
/// Memory: a search keeps 9 bytes for each vertex of the graph, reached or
/// not (a flag, a predecessor and a distance), and sets them all up before
/// it starts, so that a search that reaches few vertices of a huge graph
/// costs as the graph's vertex count, not as what it reaches: 2.4 GB and
/// about a second for 2^28 vertices (bench/sparse_reach_bench.cpp). An
/// observer that asks for edge kinds adds a byte per vertex, one that has
/// the times kept (see discoveryTime) 8 more. While it runs, a depth-first
/// search keeps 8 bytes for each vertex on its walk, a breadth-first one 4
/// for each it reached. A depth-first search with no observer, of a graph of
/// more than 2^18 cells, once it has reached an eighth of the vertices (a
/// search of every vertex, from the start), copies the lists as 4-byte ids
/// and goes on over the copy: 4 bytes a cell and 4 a vertex more while it
/// runs (8 a vertex past 2^32 cells), and 8 for each vertex on its walk (16
/// past 2^32 cells).
class Paths {
public:
    /// \name Searches, writing nothing
    ///@{

    /// Searches g from root, breadth-first or depth-first as kind says,
    /// writing nothing. A root out of range raises std::out_of_range. No
    /// pointer to g is kept.
    Paths(const Graph& g, int root, SearchKind kind) : Paths(g, root, kind, SearchObserver()) {}
    /// The same, reporting each step to observer as it is taken.
    template <typename Observer>
    Paths(const Graph& g, int root, SearchKind kind, Observer&& observer);

    /// A search from several roots, writing nothing. Depth-first, each root in
    /// turn that no earlier tree reached starts a tree of its own; breadth-first,
    /// all roots enter the queue at once, at distance 0, so that each vertex's
    /// distance is from the nearest root. Each root must be in range. No roots
    /// search nothing: no vertex is reached, and getRoot answers -1.
    Paths(const Graph& g, const std::vector<int>& roots, SearchKind kind)
        : Paths(g, roots, kind, SearchObserver()) {}
    /// The same, reporting each step to observer.
    template <typename Observer>
    Paths(const Graph& g, const std::vector<int>& roots, SearchKind kind, Observer&& observer);
    /// The same, from roots written in braces: Paths(g, {}, kind) searches
    /// nothing, Paths(g, {2}, kind) from 2, Paths(g, {0, 3}, kind) from both.
    Paths(const Graph& g, std::initializer_list<int> roots, SearchKind kind)
        : Paths(g, roots, kind, SearchObserver()) {}
    /// The same, reporting each step to observer.
    template <typename Observer>
    Paths(const Graph& g, std::initializer_list<int> roots, SearchKind kind, Observer&& observer);

    /// A search of the whole graph, writing nothing: each vertex in id order
    /// that no earlier tree reached starts a tree of its own, so every vertex
    /// is reached. Depth-first, this is the forest of depth_first_search and
    /// of NetworkX's dfs_labeled_edges without a source.
    Paths(const Graph& g, EveryVertex every, SearchKind kind)
        : Paths(g, every, kind, SearchObserver()) {}
    /// The same, reporting each step to observer.
    template <typename Observer>
    Paths(const Graph& g, EveryVertex every, SearchKind kind, Observer&& observer);

    /// One search's answers, not to be copied.
    Paths(const Paths&) = delete;
    /// Not assigned from a copy either.
    Paths& operator=(const Paths&) = delete;
    /// Takes other's answers, leaving it as a search of no vertices.
    Paths(Paths&& other) noexcept;
    /// The same, letting this search's answers go.
    Paths& operator=(Paths&& other) noexcept;
    /// Lets the answers go.
    ~Paths() = default;
    ///@}

    /// \name Answers, writing nothing
    ///@{

    /// Whether the search reached v; false out of range.
    bool reaches(int v) const { return inRange(v) && wasVisited[v] != notReached; }
    /// The vertex v was first reached from; -1 for a root, for a vertex not
    /// reached, and for one out of range.
    int predecessor(int v) const { return inRange(v) ? fromVertex[v] : -1; }
    /// Edges from the root of v's tree (of several roots searched at once,
    /// the nearest) when a breadth-first search grew that tree; -1 for a
    /// vertex not reached, for one a depth-first search reached, and for one
    /// out of range.
    int distance(int v) const { return inRange(v) ? distanceTo[v] : -1; }
    /// The vertices of the search's tree from the root of v's tree to v, both
    /// included, each reached from the one before: in a tree a breadth-first
    /// search grew, a shortest path, distance(v) edges long. Empty when v was
    /// not reached or is out of range; writes nothing.
    std::vector<int> pathTo(int v) const;
    /// When the search first reached v, on a clock that gives each discovery
    /// and each finish the next time, from 1, running on from tree to tree,
    /// as textbooks time a search: kept for an observer that asks for
    /// forwardEdge or crossEdge or derives from KeepTimes, at 8 bytes a
    /// vertex. -1 when not kept (as for the search of a later dfs or bfs
    /// call), for a vertex not reached, and for one out of range.
    int discoveryTime(int v) const { return timeIn(discoveredAt, v); }
    /// When the search of v ended (depth-first, with the search of all it
    /// reached through v); -1 as for discoveryTime, and for a vertex whose
    /// search a stop cut short.
    int finishTime(int v) const { return timeIn(finishedAt, v); }
    /// The root the constructor searched from: of several, the first; -1 for
    /// a search with no root.
    int getRoot() const { return rootVid; }
    /// The vertex count of the graph the constructor searched.
    int vertexCount() const { return N; }
    /// The search the constructor ran.
    SearchKind kind() const { return kind_; }
    /// Whether an observer's call ended the search before it was done; the
    /// answers then hold for what it had reached.
    bool stopped() const { return stopped_; }
    ///@}

    /// \name The console's calls, which write to standard output
    ///@{

    /// Searches g from vid, breadth-first when doBreadthFirstSearch is set and
    /// depth-first otherwise, writing the trace. A root out of range is
    /// reported and raises std::invalid_argument. No pointer to g is kept.
    Paths(const Graph* g, int vid, bool doBreadthFirstSearch);
    /// The console's search has one root: braces there would stand for root 0
    /// or for a list, so they do not compile.
    Paths(const Graph* g, std::initializer_list<int> roots, bool doBreadthFirstSearch) = delete;
    /// Depth-first search from vid, with the lines a recursive search would
    /// write, in the same order; it keeps its own stack, so depth is not limited
    /// by the call stack. Both searches add to what earlier searches recorded,
    /// as the search of several roots does: a root not reached before starts
    /// a tree of its own, with predecessor -1 (and, breadth-first, distance
    /// 0); a root reached before keeps its predecessor and distance, and is
    /// walked again from there, which, after an earlier search that was not
    /// stopped, finds nothing new. So predecessor, distance and pathTo agree
    /// after any sequence of searches none of which was stopped. A graph
    /// with more vertices than the constructor's, or a root out of range,
    /// gets one diagnostic line and no search.
    void dfs(const Graph* g, int vid);
    /// Breadth-first search from rootVid, recording distances, with its trace;
    /// added to what earlier searches recorded, as dfs is.
    void bfs(const Graph* g, int rootVid);
    /// reaches's answer; false, after a diagnostic, out of range.
    bool hasPathTo(int vb) const;
    /// predecessor's answer; -1, after a diagnostic, out of range.
    int getFromVertex(int vid) const;
    /// distance's answer; -1, after a diagnostic, out of range.
    int getDistanceTo(int vid) const;
    ///@}

private:
    /// Sets up the arrays for g's vertices; searches nothing.
    Paths(const Graph& g, SearchKind kind, int firstRoot);
    /// The search from the roots first to last, which the lists of roots share.
    template <typename Observer>
    Paths(const Graph& g, const int* first, const int* last, SearchKind kind, Observer& observer);
    bool inRange(int vid) const { return vid >= 0 && vid < N; }
    int timeIn(const detail::VertexArray<int>& times, int v) const {
        return inRange(v) && times.get() != nullptr ? times[v] : -1;
    }
    /// Whether g's ids all index the arrays; if not, says so after prefix.
    bool fitsArrays(const Graph* g, const char* prefix) const;
    bool stop() {
        stopped_ = true;
        return false;
    }

    /// The depth-first search's stack: for each vertex whose list is being
    /// walked, root first, the vertex and the next cell of its list to look
    /// at (null past the list's end).
    struct DepthFirstWalks {
        std::vector<const Node*> next;
        std::vector<int> vertices;
    };
    /// One depth-first tree from root, reached or not: false once stopped.
    /// For an observer that asks for edge kinds, each vertex whose search
    /// has ended is marked done.
    template <typename Observer>
    bool searchDepthFirst(const Graph& g, int root, Observer& observer, DepthFirstWalks& walks);
    /// Puts root in the queue at distance 0: false once stopped.
    template <typename Observer>
    bool enqueueRoot(int root, std::vector<int>& queue, Observer& observer);
    /// Takes the queue's vertices from front to its end: false once stopped.
    /// For an observer that asks for edge kinds, each vertex taken from the
    /// queue is marked done.
    template <typename Observer>
    bool searchBreadthFirst(const Graph& g, std::vector<int>& queue, std::size_t front,
                            Observer& observer);
    template <typename Observer>
    void searchFromRoots(const Graph& g, const int* first, const int* last, Observer& observer);
    /// The depth-first search with no observer, from the roots first to
    /// last. On a graph too large for the cache it goes on over a compressed
    /// copy of the lists (see paths/CompressedLists.h) once it has reached
    /// an eighth of the vertices: the copy's 4-byte ids keep four times as
    /// much of the lists in the cache.
    void searchQuietlyDepthFirst(const Graph& g, const int* first, const int* last);
    /// The same from every vertex in id order, over the copy from the start.
    void searchQuietlyDepthFirst(const Graph& g, EveryVertex every);
    /// Either, from each root roots.next gives, moving to the copy once
    /// copyAt vertices are reached.
    template <typename NextRoots>
    void searchQuietly(const Graph& g, NextRoots roots, std::size_t copyAt);
    /// That search's walks, then the rest of its roots, over the copy.
    template <typename Lists, typename NextRoots>
    void searchOver(const Lists& lists, const DepthFirstWalks& walks, NextRoots& roots);
    template <typename Observer>
    void searchEveryVertex(const Graph& g, Observer& observer);

    /// Arrays for each vertex's times, all -1, when Observer has them kept.
    template <typename Observer>
    detail::Times timesFor() {
        if constexpr (detail::keepsTimes<Observer>) {
            const auto count = static_cast<std::size_t>(N);
            discoveredAt.reset(new int[count]);
            finishedAt.reset(new int[count]);
            std::fill_n(discoveredAt.get(), N, -1);
            std::fill_n(finishedAt.get(), N, -1);
            return detail::Times{discoveredAt.get(), finishedAt.get(), 0};
        }
        return detail::Times{};
    }

    int rootVid = -1;
    int N;
    SearchKind kind_;
    bool stopped_ = false;
    /// A vertex's mark: not reached, reached, and, for an observer that asks
    /// for edge kinds, done (its depth-first search ended, or it left the
    /// queue). One byte serves both questions an edge kind asks, so telling
    /// the kinds apart reads no more than the search does.
    enum Mark : unsigned char { notReached, reached, done };
    detail::VertexArray<Mark> wasVisited;
    detail::VertexArray<int> fromVertex;
    detail::VertexArray<int> distanceTo;
    /// Kept only for an observer that has them kept.
    detail::VertexArray<int> discoveredAt;
    detail::VertexArray<int> finishedAt;
};

namespace detail {

/// root, checked for a graph of vertexCount vertices: out of range, raises
/// std::out_of_range naming it and the range.
int checkedRoot(int root, int vertexCount);
/// The same for each of the roots from first to last; the first of them, -1
/// when there are none.
int checkedRoots(const int* first, const int* last, int vertexCount);

}  // namespace detail

// ---- The searches, compiled where the observer is known.

template <typename Observer>
Paths::Paths(const Graph& g, int root, SearchKind kind, Observer&& observer)
    : Paths(g, kind, detail::checkedRoot(root, g.vertexCount())) {
    detail::Times times = timesFor<std::remove_reference_t<Observer>>();
    detail::hearing(observer, &times,
                    [&](auto& heard) { searchFromRoots(g, &root, &root + 1, heard); });
}

template <typename Observer>
Paths::Paths(const Graph& g, const std::vector<int>& roots, SearchKind kind, Observer&& observer)
    : Paths(g, roots.data(), roots.data() + roots.size(), kind, observer) {}

template <typename Observer>
Paths::Paths(const Graph& g, std::initializer_list<int> roots, SearchKind kind, Observer&& observer)
    : Paths(g, roots.begin(), roots.end(), kind, observer) {}

template <typename Observer>
Paths::Paths(const Graph& g, const int* first, const int* last, SearchKind kind, Observer& observer)
    : Paths(g, kind, detail::checkedRoots(first, last, g.vertexCount())) {
    detail::Times times = timesFor<Observer>();
    detail::hearing(observer, &times, [&](auto& heard) { searchFromRoots(g, first, last, heard); });
}

template <typename Observer>
Paths::Paths(const Graph& g, EveryVertex, SearchKind kind, Observer&& observer)
    : Paths(g, kind, g.vertexCount() > 0 ? 0 : -1) {
    detail::Times times = timesFor<std::remove_reference_t<Observer>>();
    detail::hearing(observer, &times, [&](auto& heard) { searchEveryVertex(g, heard); });
}

template <typename Observer>
void Paths::searchFromRoots(const Graph& g, const int* first, const int* last, Observer& observer) {
    if (kind_ == SearchKind::depthFirst) {
        if constexpr (std::is_same_v<Observer, SearchObserver>) {
            return searchQuietlyDepthFirst(g, first, last);
        }
        DepthFirstWalks walks;
        for (const int* root = first; root != last; ++root) {
            if (wasVisited[*root]) continue;
            if (!searchDepthFirst(g, *root, observer, walks)) return;
        }
        return;
    }
    std::vector<int> queue;
    for (const int* root = first; root != last; ++root) {
        if (wasVisited[*root]) continue;
        if (!enqueueRoot(*root, queue, observer)) return;
    }
    searchBreadthFirst(g, queue, 0, observer);
}

template <typename Observer>
void Paths::searchEveryVertex(const Graph& g, Observer& observer) {
    if constexpr (std::is_same_v<Observer, SearchObserver>) {
        if (kind_ == SearchKind::depthFirst) return searchQuietlyDepthFirst(g, everyVertex);
    }
    DepthFirstWalks walks;
    std::vector<int> queue;
    for (int root = 0; root < N; ++root) {
        if (wasVisited[root]) continue;
        if (kind_ == SearchKind::depthFirst) {
            if (!searchDepthFirst(g, root, observer, walks)) return;
            continue;
        }
        // Every tree's vertices follow the last tree's in the one queue.
        const std::size_t front = queue.size();
        if (!enqueueRoot(root, queue, observer)) return;
        if (!searchBreadthFirst(g, queue, front, observer)) return;
    }
}

template <typename Observer>
bool Paths::searchDepthFirst(const Graph& g, int root, Observer& observer, DepthFirstWalks& walks) {
    using Asked = detail::EdgeKindsAsked<Observer>;
    using detail::stopsAfter;
    // Each vertex gets its predecessor as it is reached, and a walk holds the
    // cell after the one that named its child, read while that cell was at
    // hand: taking a walk up again costs the one read of that cell.
    std::vector<const Node*>& next = walks.next;
    std::vector<int>& vertices = walks.vertices;
    Mark* const visited = wasVisited.get();
    int* const from = fromVertex.get();
    // The entry goes on the stack first, so that a stop at any step finds
    // every vertex reached, and with its predecessor.
    const auto enter = [&](int v, int parent) {
        visited[v] = reached;
        if (parent >= 0) from[v] = parent;
        next.push_back(g.getAdjVerticesWithoutTrace(v));
        vertices.push_back(v);
        return !stopsAfter([&] { return observer.discoverVertex(v, parent); }) &&
               !stopsAfter([&] { return observer.examineVertex(v); });
    };

    if (stopsAfter([&] { return observer.startVertex(root); })) return stop();
    if (!enter(root, -1)) return stop();
    while (!next.empty()) {
        const int v = vertices.back();
        const Node* cell = next.back();
        // Where this cell leads is asked for while its mark is read: if the
        // search goes there, the list is on its way.
        if (cell != nullptr) g.prefetch(cell->id);
        while (cell != nullptr && visited[cell->id]) {
            const int w = cell->id;
            if (stopsAfter([&] { return observer.nonTreeEdge(v, w); })) return stop();
            if constexpr (Asked::depthFirst) {
                if (visited[w] == done) {
                    if constexpr (Asked::forwardOrCrossEdge) {
                        if (stopsAfter([&] { return observer.forwardOrCrossEdge(v, w); })) {
                            return stop();
                        }
                    }
                } else if constexpr (Asked::backEdge) {
                    if (stopsAfter([&] { return observer.backEdge(v, w); })) return stop();
                }
            }
            cell = cell->next;
        }
        if (cell != nullptr) {
            const int w = cell->id;
            next.back() = cell->next;
            if (stopsAfter([&] { return observer.treeEdge(v, w); })) return stop();
            if (!enter(w, v)) return stop();
            continue;
        }
        next.pop_back();
        // Vertices are often done in runs: the walk a few entries down, taken
        // up again soon, is asked for now.
        constexpr std::size_t walksAhead = 8;
        if (next.size() > walksAhead) {
            const Node* const ahead = next[next.size() - 1 - walksAhead];
            if (ahead != nullptr) detail::prefetchAddress(ahead);
        }
        vertices.pop_back();
        if constexpr (Asked::depthFirst) visited[v] = done;
        const int parent = vertices.empty() ? -1 : vertices.back();
        if (stopsAfter([&] { return observer.finishVertex(v, parent); })) return stop();
    }
    return true;
}

template <typename Observer>
bool Paths::enqueueRoot(int root, std::vector<int>& queue, Observer& observer) {
    using detail::stopsAfter;
    if (stopsAfter([&] { return observer.startVertex(root); })) return stop();
    queue.push_back(root);
    wasVisited[root] = reached;
    distanceTo[root] = 0;
    if (stopsAfter([&] { return observer.discoverVertex(root, -1); })) return stop();
    if (stopsAfter([&] { return observer.setDistance(root, 0); })) return stop();
    return true;
}

template <typename Observer>
bool Paths::searchBreadthFirst(const Graph& g, std::vector<int>& queue, std::size_t front,
                               Observer& observer) {
    using Asked = detail::EdgeKindsAsked<Observer>;
    using detail::stopsAfter;
    // Every vertex enters at most once, so the queue is a vector read from
    // the front and never shortened. Lists are asked for ahead of their turn
    // in the queue, in two steps: a list's first cell, then, once that has
    // arrived, the cells after it.
    constexpr std::size_t lookAhead = 8;
    for (; front < queue.size(); ++front) {
        if (front + 2 * lookAhead < queue.size()) g.prefetch(queue[front + 2 * lookAhead]);
        if (front + lookAhead < queue.size()) g.prefetchRest(queue[front + lookAhead]);
        const int frontVid = queue[front];
        if constexpr (Asked::breadthFirst) wasVisited[frontVid] = done;
        if (stopsAfter([&] { return observer.dequeueVertex(frontVid); })) return stop();
        if (stopsAfter([&] { return observer.examineVertex(frontVid); })) return stop();
        for (const Node* cell = g.getAdjVerticesWithoutTrace(frontVid); cell != nullptr;
             cell = cell->next) {
            const int w = cell->id;
            if (wasVisited[w]) {
                if (stopsAfter([&] { return observer.nonTreeEdge(frontVid, w); })) return stop();
                if constexpr (Asked::breadthFirst) {
                    if (wasVisited[w] == done) {
                        if constexpr (Asked::blackTargetEdge) {
                            if (stopsAfter([&] { return observer.blackTargetEdge(frontVid, w); })) {
                                return stop();
                            }
                        }
                    } else if constexpr (Asked::grayTargetEdge) {
                        if (stopsAfter([&] { return observer.grayTargetEdge(frontVid, w); })) {
                            return stop();
                        }
                    }
                }
                continue;
            }
            if (stopsAfter([&] { return observer.treeEdge(frontVid, w); })) return stop();
            wasVisited[w] = reached;
            queue.push_back(w);
            fromVertex[w] = frontVid;
            distanceTo[w] = distanceTo[frontVid] + 1;
            if (stopsAfter([&] { return observer.discoverVertex(w, frontVid); })) return stop();
            if (stopsAfter([&] { return observer.setDistance(w, distanceTo[w]); })) return stop();
        }
        if (stopsAfter([&] { return observer.finishVertex(frontVid, fromVertex[frontVid]); })) {
            return stop();
        }
    }
    return true;
}

// The quiet searches are compiled once, in the library, where their loops'
// placement is chosen for them (see CMakeLists.txt), rather than in each
// program that asks for one.
extern template void Paths::searchFromRoots<SearchObserver>(const Graph&, const int*, const int*,
                                                            SearchObserver&);
extern template void Paths::searchEveryVertex<SearchObserver>(const Graph&, SearchObserver&);

}  // namespace varnel
