#include "paths/Paths.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "graph/Bounds.h"
#include "graph/Graph.h"
#include "paths/SearchTrace.h"

namespace varnel {

using detail::reportVertexOutOfBounds;

bool Paths::fitsArrays(const Graph* g, const char* prefix) const {
    const int count = g->vertexCount();
    if (count <= N) return true;
    // Counts up to N fit, so the bound written is N itself.
    reportVertexOutOfBounds(prefix, count, N + 1);
    return false;
}

namespace {

int checkedRoot(const Graph* g, int vid) {
    const int count = g->vertexCount();
    if (vid < 0 || vid >= count) {
        reportVertexOutOfBounds("Paths constructor: vertex ", vid, count);
    }
    return vid;
}

SearchKind kindOf(bool doBreadthFirstSearch) {
    return doBreadthFirstSearch ? SearchKind::breadthFirst : SearchKind::depthFirst;
}

}  // namespace

Paths::Paths(const Graph& g, int root, SearchKind kind, std::nullptr_t)
    : N(g.vertexCount()), kind_(kind) {
    if (!inRange(root)) {
        throw std::invalid_argument("Paths constructor: root vertex is out of range. Abort.");
    }
    rootVid = root;
    wasVisited.reset(new bool[N]());
    fromVertex.reset(new int[N]);
    distanceTo.reset(new int[N]);
    std::fill_n(fromVertex.get(), N, -1);
    // Only bfs writes distances; -1 keeps every other entry meaningful.
    std::fill_n(distanceTo.get(), N, -1);
}

Paths::Paths(const Graph* g, int vid, bool doBreadthFirstSearch)
    : Paths(*g, checkedRoot(g, vid), kindOf(doBreadthFirstSearch), nullptr) {
    if (doBreadthFirstSearch) {
        bfs(g, vid);
    } else {
        dfs(g, vid);
    }
}

void Paths::dfs(const Graph* g, int vid) {
    constexpr bool debug = true;
    if (!fitsArrays(g, "dfs(): vertex count ")) return;
    if (!inRange(vid)) {
        reportVertexOutOfBounds("dfs(): vertex ", vid, N);
        return;
    }
    if (debug) {
        SearchTrace trace(*g, SearchKind::depthFirst);
        searchDepthFirst(*g, vid, trace);
    } else {
        SearchObserver none;
        searchDepthFirst(*g, vid, none);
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
    if (debug) {
        SearchTrace trace(*g, SearchKind::breadthFirst);
        searchBreadthFirst(*g, rootVid, trace);
    } else {
        SearchObserver none;
        searchBreadthFirst(*g, rootVid, none);
    }
}

bool Paths::hasPathTo(int vb) const {
    if (!inRange(vb)) {
        reportVertexOutOfBounds("hasPathTo(): vertex ", vb, N);
        return false;
    }
    return wasVisited[vb];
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

}  // namespace varnel
