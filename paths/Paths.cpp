#include "paths/Paths.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

#include "graph/Bounds.h"
#include "graph/Graph.h"
#include "paths/SearchTrace.h"

namespace varnel {

using detail::reportVertexOutOfBounds;

namespace detail {

int checkedRoot(int root, int vertexCount) {
    if (root < 0 || root >= vertexCount) throwOutOfRange("Paths: root ", root, vertexCount);
    return root;
}

int checkedRoots(const int* first, const int* last, int vertexCount) {
    for (const int* root = first; root != last; ++root) checkedRoot(*root, vertexCount);
    return first == last ? -1 : *first;
}

}  // namespace detail

bool Paths::fitsArrays(const Graph* g, const char* prefix) const {
    const int count = g->vertexCount();
    if (count <= N) return true;
    // Counts up to N fit, so the bound written is N itself.
    reportVertexOutOfBounds(prefix, count, N + 1);
    return false;
}

namespace {

// The traced constructor's root: out of range, reported and raised as the
// console has always had it.
int reportedRoot(const Graph* g, int vid) {
    const int count = g->vertexCount();
    if (vid < 0 || vid >= count) {
        reportVertexOutOfBounds("Paths constructor: vertex ", vid, count);
        throw std::invalid_argument("Paths constructor: root vertex is out of range. Abort.");
    }
    return vid;
}

SearchKind kindOf(bool doBreadthFirstSearch) {
    return doBreadthFirstSearch ? SearchKind::breadthFirst : SearchKind::depthFirst;
}

}  // namespace

Paths::Paths(const Graph& g, SearchKind kind, int firstRoot)
    : rootVid(firstRoot), N(g.vertexCount()), kind_(kind) {
    const auto count = static_cast<std::size_t>(N);
    wasVisited.reset(new Mark[count]());
    fromVertex.reset(new int[count]);
    distanceTo.reset(new int[count]);
    std::fill_n(fromVertex.get(), N, -1);
    // Only bfs writes distances; -1 keeps every other entry meaningful.
    std::fill_n(distanceTo.get(), N, -1);
}

Paths::Paths(const Graph* g, int vid, bool doBreadthFirstSearch)
    : Paths(*g, kindOf(doBreadthFirstSearch), reportedRoot(g, vid)) {
    if (doBreadthFirstSearch) {
        bfs(g, vid);
    } else {
        dfs(g, vid);
    }
}

Paths::Paths(Paths&& other) noexcept
    : rootVid(std::exchange(other.rootVid, -1)),
      N(std::exchange(other.N, 0)),
      kind_(other.kind_),
      stopped_(std::exchange(other.stopped_, false)),
      wasVisited(std::move(other.wasVisited)),
      fromVertex(std::move(other.fromVertex)),
      distanceTo(std::move(other.distanceTo)),
      discoveredAt(std::move(other.discoveredAt)),
      finishedAt(std::move(other.finishedAt)) {}

Paths& Paths::operator=(Paths&& other) noexcept {
    if (this != &other) {
        rootVid = std::exchange(other.rootVid, -1);
        N = std::exchange(other.N, 0);
        kind_ = other.kind_;
        stopped_ = std::exchange(other.stopped_, false);
        wasVisited = std::move(other.wasVisited);
        fromVertex = std::move(other.fromVertex);
        distanceTo = std::move(other.distanceTo);
        discoveredAt = std::move(other.discoveredAt);
        finishedAt = std::move(other.finishedAt);
    }
    return *this;
}

void Paths::dfs(const Graph* g, int vid) {
    constexpr bool debug = true;
    if (!fitsArrays(g, "dfs(): vertex count ")) return;
    if (!inRange(vid)) {
        reportVertexOutOfBounds("dfs(): vertex ", vid, N);
        return;
    }
    DepthFirstWalks walks;
    if (debug) {
        SearchTrace trace(*g, SearchKind::depthFirst);
        searchDepthFirst(*g, vid, trace, walks);
    } else {
        SearchObserver none;
        searchDepthFirst(*g, vid, none, walks);
    }
}

void Paths::bfs(const Graph* g, int rootVid) {
    constexpr bool debug = true;
    // The constructor checks its root and graph; this guards direct calls.
    if (!fitsArrays(g, "bfs(): vertex count ")) return;
    if (!inRange(rootVid)) {
        reportVertexOutOfBounds("bfs(): vertex ", rootVid, N);
        return;
    }
    // A root reached before keeps its distance, so that the vertices found
    // from it lie as far from their tree's root as their paths say.
    const bool reached = wasVisited[rootVid] != notReached;
    const int kept = distanceTo[rootVid];
    std::vector<int> queue;
    if (debug) {
        SearchTrace trace(*g, SearchKind::breadthFirst);
        enqueueRoot(rootVid, queue, trace);
        if (reached) distanceTo[rootVid] = kept;
        searchBreadthFirst(*g, queue, 0, trace);
    } else {
        SearchObserver none;
        enqueueRoot(rootVid, queue, none);
        if (reached) distanceTo[rootVid] = kept;
        searchBreadthFirst(*g, queue, 0, none);
    }
}

bool Paths::hasPathTo(int vb) const {
    if (!inRange(vb)) {
        reportVertexOutOfBounds("hasPathTo(): vertex ", vb, N);
        return false;
    }
    return wasVisited[vb] != notReached;
}

int Paths::getFromVertex(int vid) const {
    if (!inRange(vid)) {
        reportVertexOutOfBounds("fromVertex(): vertex ", vid, N);
        return -1;
    }
    return fromVertex[vid];
}

int Paths::getDistanceTo(int vid) const {
    if (!inRange(vid)) {
        reportVertexOutOfBounds("getDistanceTo(): vertex ", vid, N);
        return -1;
    }
    return distanceTo[vid];
}

std::vector<int> Paths::pathTo(int v) const {
    std::vector<int> path;
    if (!reaches(v)) return path;
    for (int at = v; at >= 0; at = fromVertex[at]) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

template void Paths::searchFromRoots<SearchObserver>(const Graph&, const int*, const int*,
                                                     SearchObserver&);
template void Paths::searchEveryVertex<SearchObserver>(const Graph&, SearchObserver&);

}  // namespace varnel
