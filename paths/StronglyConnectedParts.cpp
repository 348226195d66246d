#include "paths/StronglyConnectedParts.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "graph/Graph.h"
#include "paths/CompressedLists.h"

namespace varnel {

namespace {

// Tarjan's search with one number a vertex (Pearce, "A space-efficient
// algorithm for finding strongly connected components", 2016), over the
// graph's compressed lists. rank[v] is -1 until v is reached. While v's part
// is open, it is the lowest rank v is known to reach among the open
// vertices, its own discovery rank at first; once closed, it is the part's
// number. Open vertices hold the ranks 0 .. open - 1, and parts are numbered
// down from the vertex count - 1 as they close, so a closed vertex's number
// is above every open rank and no test tells the two apart. A vertex whose
// rank no edge lowered is the first of its part; the part closes as it
// finishes, with every open vertex that finished after it was reached.
template <typename Lists>
class StrongParts {
public:
    explicit StrongParts(const Lists& lists)
        : lists_(lists),
          rank_(static_cast<std::size_t>(lists.vertexCount()), -1),
          nextPart_(lists.vertexCount() - 1) {}

    // The parts numbered from 0 in the order they closed, reversed.
    VertexParts parts() && {
        for (int root = 0; root < lists_.vertexCount(); ++root) {
            if (rank_[index(root)] < 0) searchFrom(root);
        }
        const int lowest = nextPart_ + 1;
        for (int& part : rank_) part -= lowest;
        const int count = static_cast<int>(rank_.size()) - lowest;
        return VertexParts(std::move(rank_), count);
    }

private:
    // A vertex on the walk, the part of its list still to look at, and the
    // rank it was reached with: still its rank, it is the first of its part.
    struct Walk {
        const int* next;
        const int* end;
        int v;
        int reachedAs;
    };

    static std::size_t index(int v) { return static_cast<std::size_t>(v); }

    void enter(int v) {
        rank_[index(v)] = open_;
        walks_.push_back({lists_.begin(v), lists_.end(v), v, open_});
        ++open_;
    }

    void searchFrom(int root) {
        enter(root);
        while (!walks_.empty()) {
            Walk& walk = walks_.back();
            int lowest = rank_[index(walk.v)];
            const int* at = walk.next;
            for (; at != walk.end; ++at) {
                const int reached = rank_[index(*at)];
                if (reached < 0) break;
                if (reached < lowest) lowest = reached;
            }
            rank_[index(walk.v)] = lowest;
            if (at != walk.end) {
                walk.next = at + 1;
                // The next few ids of the list may be entered once this
                // child is done: where their lists start is asked for now.
                for (const int* later = at + 1; later != walk.end && later != at + 4; ++later) {
                    lists_.prefetch(*later);
                }
                enter(*at);
                continue;
            }
            const int v = walk.v;
            const bool first = lowest == walk.reachedAs;
            walks_.pop_back();
            if (first) {
                close(v);
            } else {
                waiting_.push_back(v);
                // The walk's next vertex, v's parent, reaches what v reaches.
                int& parent = rank_[index(walks_.back().v)];
                if (lowest < parent) parent = lowest;
            }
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

    const Lists& lists_;
    std::vector<int> rank_;
    int nextPart_;
    int open_ = 0;
    std::vector<Walk> walks_;
    // The finished vertices whose part is still open, in finishing order.
    std::vector<int> waiting_;
};

}  // namespace

VertexParts stronglyConnectedParts(const Graph& g) {
    if (!g.directed()) {
        throw std::invalid_argument("stronglyConnectedParts: the graph is undirected");
    }
    return detail::withCompressedLists(
        g, [](const auto& lists) { return StrongParts(lists).parts(); });
}

}  // namespace varnel
