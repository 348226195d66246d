#include "paths/StronglyConnectedParts.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "graph/Graph.h"
#include "paths/Paths.h"

namespace varnel {

namespace {

// Tarjan's search with one number a vertex (Pearce, "A space-efficient
// algorithm for finding strongly connected components", 2016). While v's
// part is open, rank[v] is the lowest rank v is known to reach among the open
// vertices, its own discovery rank at first; once closed, it is the part's
// number. Open vertices hold the ranks 0 .. open - 1, and parts are numbered
// down from the vertex count - 1 as they close, so a closed vertex's number
// is above every open rank and no test tells the two apart. A vertex whose
// rank no edge lowered is the first of its part; the part closes as it
// finishes, with every open vertex reached after it.
class StrongParts : public SearchObserver {
public:
    explicit StrongParts(int vertexCount)
        : rank_(static_cast<std::size_t>(vertexCount)), nextPart_(vertexCount - 1) {}

    void discoverVertex(int v, int /*from*/) {
        rank_[index(v)] = open_++;
        first_.push_back(1);
    }
    // va is the vertex whose list is walked, the last on the walk.
    void nonTreeEdge(int va, int vb) { lower(va, vb); }
    void finishVertex(int v, int from) {
        const bool first = first_.back() != 0;
        first_.pop_back();
        if (first) {
            close(v);
        } else {
            waiting_.push_back(v);
        }
        if (from >= 0) lower(from, v);
    }

    // The parts numbered from 0 in the order they closed, reversed.
    VertexParts parts() && {
        const int lowest = nextPart_ + 1;
        for (int& part : rank_) part -= lowest;
        const int count = static_cast<int>(rank_.size()) - lowest;
        return VertexParts(std::move(rank_), count);
    }

private:
    static std::size_t index(int v) { return static_cast<std::size_t>(v); }

    // va, the last on the walk, reaches vb.
    void lower(int va, int vb) {
        if (rank_[index(vb)] < rank_[index(va)]) {
            rank_[index(va)] = rank_[index(vb)];
            first_.back() = 0;
        }
    }
    // v's part: v and the waiting vertices reached after it.
    void close(int v) {
        const int rank = rank_[index(v)];
        --open_;
        while (!waiting_.empty() && rank_[index(waiting_.back())] >= rank) {
            rank_[index(waiting_.back())] = nextPart_;
            waiting_.pop_back();
            --open_;
        }
        rank_[index(v)] = nextPart_--;
    }

    std::vector<int> rank_;
    int nextPart_;
    int open_ = 0;
    // For each vertex on the walk, whether it is still the first of its part.
    std::vector<char> first_;
    // The finished vertices whose part is still open, in finishing order.
    std::vector<int> waiting_;
};

}  // namespace

VertexParts stronglyConnectedParts(const Graph& g) {
    if (!g.directed()) {
        throw std::invalid_argument("stronglyConnectedParts: the graph is undirected");
    }
    StrongParts parts(g.vertexCount());
    const Paths forest(g, everyVertex, SearchKind::depthFirst, parts);
    return std::move(parts).parts();
}

}  // namespace varnel
