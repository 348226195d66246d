#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// Neighbouring headers by file name: installed, they stand in varnel/paths/
// and varnel/graph/.
#include "../graph/Graph.h"
#include "SearchKind.h"
#include "SearchObserver.h"

namespace varnel {

/// The outcome of one search of a graph from a root: which vertices it reached,
/// from which vertex each was first reached and, after a breadth-first search,
/// how many edges away each lies. The whole search runs in the constructor;
/// queries only read the result.
///
/// Two families of calls. Those taking the graph by pointer (the first
/// constructor, dfs, bfs) write the search's trace to standard output, and
/// those that report an id out of range (hasPathTo, getFromVertex,
/// getDistanceTo) write a diagnostic line. All the others write nothing
/// anywhere: a caller who wants the steps passes an observer (see
/// SearchObserver.h).
class Paths {
public:
    /// Searches g from vid, breadth-first when doBreadthFirstSearch is set and
    /// depth-first otherwise, writing the trace. A root out of range is
    /// reported and raises std::invalid_argument. No pointer to g is kept.
    Paths(const Graph* g, int vid, bool doBreadthFirstSearch);
    /// The same search, writing nothing: a root out of range raises
    /// std::invalid_argument without a word.
    Paths(const Graph& g, int root, SearchKind kind) : Paths(g, root, kind, SearchObserver()) {}
    /// The same, reporting each step to observer as it is taken.
    template <typename Observer>
    Paths(const Graph& g, int root, SearchKind kind, Observer&& observer);

    /// One search's answers, not to be copied.
    Paths(const Paths&) = delete;
    Paths& operator=(const Paths&) = delete;

    /// Depth-first search from vid, with the lines a recursive search would
    /// write, in the same order; it keeps its own stack, so depth is not limited
    /// by the call stack. Both searches add to what earlier searches recorded.
    /// A graph with more vertices than the constructor's, or a root out of
    /// range, gets one diagnostic line and no search.
    void dfs(const Graph* g, int vid);
    /// Breadth-first search from rootVid, recording distances, with its trace.
    void bfs(const Graph* g, int rootVid);

    /// The root the constructor searched from.
    int getRoot() const { return rootVid; }
    /// The vertex count of the graph the constructor searched.
    int vertexCount() const { return N; }
    /// The search the constructor ran.
    SearchKind kind() const { return kind_; }

    /// Whether the search reached vb; false, after a diagnostic, when out of range.
    bool hasPathTo(int vb) const;
    /// The vertex vid was first reached from; -1 for the root, for a vertex not
    /// reached, and, after a diagnostic, for one out of range.
    int getFromVertex(int vid) const;
    /// Edges from the root after a breadth-first search; -1 for a vertex not
    /// reached, for every vertex after a depth-first search, and, after a
    /// diagnostic, for one out of range.
    int getDistanceTo(int vid) const;

    /// hasPathTo's answer, with no diagnostic: false out of range.
    bool reaches(int v) const { return inRange(v) && wasVisited[v]; }
    /// getFromVertex's answer, with no diagnostic: -1 out of range.
    int predecessor(int v) const { return inRange(v) ? fromVertex[v] : -1; }
    /// getDistanceTo's answer, with no diagnostic: -1 out of range.
    int distance(int v) const { return inRange(v) ? distanceTo[v] : -1; }

private:
    /// Checks root, without a word, and sets up the arrays for N vertices.
    Paths(const Graph& g, int root, SearchKind kind, std::nullptr_t);
    bool inRange(int vid) const { return vid >= 0 && vid < N; }
    /// Whether g's ids all index the arrays; if not, says so after prefix.
    bool fitsArrays(const Graph* g, const char* prefix) const;

    template <typename Observer>
    void searchDepthFirst(const Graph& g, int root, Observer& observer);
    template <typename Observer>
    void searchBreadthFirst(const Graph& g, int root, Observer& observer);

    int rootVid = -1;
    int N;
    SearchKind kind_;
    std::unique_ptr<bool[]> wasVisited;
    std::unique_ptr<int[]> fromVertex;
    std::unique_ptr<int[]> distanceTo;
};

// ---- The searches, compiled where the observer is known.

template <typename Observer>
Paths::Paths(const Graph& g, int root, SearchKind kind, Observer&& observer)
    : Paths(g, root, kind, nullptr) {
    if (kind == SearchKind::breadthFirst) {
        searchBreadthFirst(g, root, observer);
    } else {
        searchDepthFirst(g, root, observer);
    }
}

template <typename Observer>
void Paths::searchDepthFirst(const Graph& g, int root, Observer& observer) {
    // One entry per vertex whose list is being walked, root first: the cell
    // its walk stands on. While a child's search runs, that cell names the
    // child, so an entry's own vertex is named by the entry below it (the
    // root's by root): 8 bytes an entry, for the stack can grow as deep as
    // the graph has vertices.
    std::vector<const Node*> walks;
    const auto vertexBelowTop = [&]() {
        return walks.size() > 1 ? walks[walks.size() - 2]->id : root;
    };
    bool* const visited = wasVisited.get();
    const auto enter = [&](int v, int from) {
        visited[v] = true;
        observer.discoverVertex(v, from);
        observer.examineVertex(v);
        walks.push_back(g.getAdjVerticesWithoutTrace(v));
    };

    observer.startVertex(root);
    enter(root, -1);
    while (!walks.empty()) {
        const int v = vertexBelowTop();
        const Node*& cell = walks.back();
        while (cell != nullptr && visited[cell->id]) {
            observer.nonTreeEdge(v, cell->id);
            cell = cell->next;
        }
        if (cell != nullptr) {
            // The cell stays on the child until the search from it is done.
            observer.treeEdge(v, cell->id);
            enter(cell->id, v);
            continue;
        }
        walks.pop_back();
        const int from = walks.empty() ? -1 : vertexBelowTop();
        // Only once the search from v has ended is its predecessor recorded.
        if (from >= 0) fromVertex[v] = from;
        observer.finishVertex(v, from);
        if (!walks.empty()) walks.back() = walks.back()->next;
    }
}

template <typename Observer>
void Paths::searchBreadthFirst(const Graph& g, int root, Observer& observer) {
    // Every vertex enters at most once, so the queue is a vector read from
    // the front and never shortened.
    std::vector<int> queue;
    queue.push_back(root);
    observer.startVertex(root);
    wasVisited[root] = true;
    distanceTo[root] = 0;
    observer.discoverVertex(root, -1);
    observer.setDistance(root, 0);

    // Lists are asked for ahead of their turn in the queue, in two steps: a
    // list's first cell, then, once that has arrived, the cells after it.
    constexpr std::size_t lookAhead = 8;
    for (std::size_t front = 0; front < queue.size(); ++front) {
        if (front + 2 * lookAhead < queue.size()) g.prefetch(queue[front + 2 * lookAhead]);
        if (front + lookAhead < queue.size()) g.prefetchRest(queue[front + lookAhead]);
        const int frontVid = queue[front];
        observer.dequeueVertex(frontVid);
        observer.examineVertex(frontVid);
        for (const Node* cell = g.getAdjVerticesWithoutTrace(frontVid); cell != nullptr;
             cell = cell->next) {
            const int w = cell->id;
            if (wasVisited[w]) {
                observer.nonTreeEdge(frontVid, w);
                continue;
            }
            observer.treeEdge(frontVid, w);
            wasVisited[w] = true;
            queue.push_back(w);
            fromVertex[w] = frontVid;
            distanceTo[w] = distanceTo[frontVid] + 1;
            observer.discoverVertex(w, frontVid);
            observer.setDistance(w, distanceTo[w]);
        }
        observer.finishVertex(frontVid, front == 0 ? -1 : fromVertex[frontVid]);
    }
}

}  // namespace varnel
