#include "paths/TopologicalOrder.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "graph/Graph.h"
#include "paths/CompressedLists.h"

namespace varnel {

namespace {

// A vertex not reached yet, on the walk, or finished.
enum class Colour : unsigned char { notReached, onWalk, finished };

// A vertex on the walk and the part of its list still to look at.
struct Walk {
    const int* next;
    const int* end;
    int v;
};

// The depth-first search of the whole graph over its compressed lists, with
// a colour a vertex: each vertex as it finishes goes in the order from its
// end backwards, so the order needs no reversing. None once an edge leads
// back onto the walk.
template <typename Lists>
std::optional<std::vector<int>> reverseFinishOrder(const Lists& lists) {
    const int n = lists.vertexCount();
    std::vector<Colour> colour(static_cast<std::size_t>(n), Colour::notReached);
    std::vector<int> order(static_cast<std::size_t>(n));
    std::size_t unfinished = order.size();
    std::vector<Walk> walks;
    const auto enter = [&](int v) {
        colour[static_cast<std::size_t>(v)] = Colour::onWalk;
        walks.push_back({lists.begin(v), lists.end(v), v});
    };
    for (int root = 0; root < n; ++root) {
        if (colour[static_cast<std::size_t>(root)] != Colour::notReached) continue;
        enter(root);
        while (!walks.empty()) {
            Walk& walk = walks.back();
            const int* at = walk.next;
            for (; at != walk.end; ++at) {
                const Colour c = colour[static_cast<std::size_t>(*at)];
                if (c == Colour::notReached) break;
                if (c == Colour::onWalk) return std::nullopt;
            }
            if (at != walk.end) {
                walk.next = at + 1;
                // The next few ids of the list may be entered once this
                // child is done: where their lists start is asked for now.
                for (const int* later = at + 1; later != walk.end && later != at + 4; ++later) {
                    lists.prefetch(*later);
                }
                enter(*at);
                continue;
            }
            colour[static_cast<std::size_t>(walk.v)] = Colour::finished;
            order[--unfinished] = walk.v;
            walks.pop_back();
        }
    }
    return order;
}

}  // namespace

std::optional<std::vector<int>> topologicalOrder(const Graph& g) {
    if (!g.directed()) throw std::invalid_argument("topologicalOrder: the graph is undirected");
    return detail::withCompressedLists(g,
                                       [](const auto& lists) { return reverseFinishOrder(lists); });
}

}  // namespace varnel
