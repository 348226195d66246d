#include "paths/Paths.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

#include "graph/Bounds.h"
#include "graph/Graph.h"
#include "paths/CompressedLists.h"
#include "paths/SearchTrace.h"

namespace varnel {

using detail::reportVertexOutOfBounds;

namespace detail {

// With vertexCount 0 every root is refused, since even 0 is not below it.
int checkedRoot(int root, int vertexCount) {
    if (root < 0 || root >= vertexCount) throwOutOfRange("Paths: root ", root, vertexCount);
    return root;
}

int checkedRoots(const int* first, const int* last, int vertexCount) {
    for (const int* root = first; root != last; ++root) checkedRoot(*root, vertexCount);
    return first == last ? -1 : *first;
}

}  // namespace detail

// A smaller graph passes as well: its ids leave the arrays' upper entries untouched.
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
    // An unreached vertex also has predecessor -1, so without this test it would come back as a
    // path of itself alone.
    if (!reaches(v)) return path;
    // With predecessors 7 to 4, 4 to 2 and 2 to -1, this collects 7, 4, 2, reversed below to 2, 4,
    // 7.
    for (int at = v; at >= 0; at = fromVertex[at]) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

namespace {

// Below this many cells the lists stay in the cache anyway, and a copy
// would cost more than it saves.
constexpr std::size_t compressedFromCells = std::size_t{1} << 18;

// Lets a search go on until it has reached limit vertices.
class DiscoveryLimit : public SearchObserver {
public:
    explicit DiscoveryLimit(std::size_t limit) : left_(limit) {}
    SearchControl discoverVertex(int, int) {
        return --left_ == 0 ? SearchControl::stop : SearchControl::proceed;
    }

private:
    std::size_t left_;
};

// The roots first to last, one at a time.
class RootList {
public:
    RootList(const int* first, const int* last) : at_(first), last_(last) {}
    bool next(int& root) {
        if (at_ == last_) return false;
        root = *at_++;
        return true;
    }

private:
    const int* at_;
    const int* last_;
};

// Every vertex of a graph of vertexCount vertices, in id order.
class EveryRoot {
public:
    explicit EveryRoot(int vertexCount) : vertexCount_(vertexCount) {}
    bool next(int& root) {
        if (next_ == vertexCount_) return false;
        root = next_++;
        return true;
    }

private:
    int vertexCount_;
    int next_ = 0;
};

// A vertex on a walk over compressed lists, and the place in them of the
// next id of its list to look at.
template <typename Place>
struct CompressedWalk {
    int v;
    Place next;
};

}  // namespace

void Paths::searchQuietlyDepthFirst(const Graph& g, const int* first, const int* last) {
    // A search that reaches few vertices of a large graph should not pay for
    // copying all of it.
    searchQuietly(g, RootList(first, last), static_cast<std::size_t>(N) / 8 + 1);
}

void Paths::searchQuietlyDepthFirst(const Graph& g, EveryVertex) {
    // It reaches every vertex: the copy pays from the start.
    searchQuietly(g, EveryRoot(N), 1);
}

template <typename NextRoots>
void Paths::searchQuietly(const Graph& g, NextRoots roots, std::size_t copyAt) {
    DepthFirstWalks walks;
    if (detail::cellRoom(g) < compressedFromCells) {
        SearchObserver none;
        for (int root; roots.next(root);) {
            if (!wasVisited[root]) searchDepthFirst(g, root, none, walks);
        }
        return;
    }
    DiscoveryLimit discoveries(copyAt);
    for (int root; roots.next(root);) {
        if (wasVisited[root]) continue;
        if (searchDepthFirst(g, root, discoveries, walks)) continue;
        stopped_ = false;
        detail::withCompressedLists(
            g, [&](const auto& lists) { return searchOver(lists, walks, roots); });
        return;
    }
}

template <typename Lists, typename NextRoots>
void Paths::searchOver(const Lists& lists, const DepthFirstWalks& walks, NextRoots& roots) {
    using Place = typename Lists::Place;
    // Every id before a walk's place in its list is reached already: each
    // walk looks at its list again from the start.
    std::vector<CompressedWalk<Place>> stack;
    stack.reserve(walks.vertices.size());
    for (const int v : walks.vertices) stack.push_back({v, lists.place(v)});
    Mark* const visited = wasVisited.get();
    int* const from = fromVertex.get();
    for (int root = -1;;) {
        while (!stack.empty()) {
            CompressedWalk<Place>& walk = stack.back();
            const int v = walk.v;
            const Place end = lists.place(v + 1);
            Place at = walk.next;
            while (at != end && visited[lists.idAt(at)]) ++at;
            if (at == end) {
                stack.pop_back();
                // Walks are often done in runs: the one a few entries down,
                // taken up again soon, is asked for now.
                constexpr std::size_t walksAhead = 8;
                if (stack.size() > walksAhead) {
                    lists.prefetchPlace(stack[stack.size() - 1 - walksAhead].next);
                }
                continue;
            }
            walk.next = at + 1;
            // The next few ids of the list may be entered once this child is
            // done: where their lists start is asked for now.
            for (Place later = at + 1; later != end && later != at + 4; ++later) {
                lists.prefetch(lists.idAt(later));
            }
            const int w = lists.idAt(at);
            visited[w] = reached;
            from[w] = v;
            stack.push_back({w, lists.place(w)});
        }
        do {
            if (!roots.next(root)) return;
        } while (visited[root]);
        visited[root] = reached;
        stack.push_back({root, lists.place(root)});
    }
}

template void Paths::searchFromRoots<SearchObserver>(const Graph&, const int*, const int*,
                                                     SearchObserver&);
template void Paths::searchEveryVertex<SearchObserver>(const Graph&, SearchObserver&);

}  // namespace varnel
