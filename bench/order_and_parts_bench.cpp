// What a search finds, beside the Boost Graph Library, on random graphs of
// 1,000,000 vertices and 10,000,000 pairs: topologicalOrder beside
// topological_sort on a graph with no cycle (each pair led from the lower to
// the higher of random ranks), beside the floor of any store (compressed
// rows made before the clock starts and the same search, written here for
// that one answer: what topologicalOrder's own copy of the lists costs
// beyond it) and beside the quiet search of the whole graph by Paths (the
// same order's search over the lists themselves), stronglyConnectedParts beside
// strong_components on a random directed graph and on that one with no
// cycle, and connectedParts beside connected_components on a random
// undirected graph. Varnel's graphs are built through the quiet edge-array
// constructor, BGL's adjacency_lists from Varnel's lists, so both walk the
// same edges. Each round times every pair in turn; the medians and their
// ratios to BGL's go to standard error. Each answer must be BGL's: its
// order reversed, its strong components numbered the other way round, its
// components as they are.
//
//     varnel_order_and_parts_bench [ROUNDS [VERTICES]]   (3 rounds, 1,000,000 vertices)

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/connected_components.hpp>
#include <boost/graph/strong_components.hpp>
#include <boost/graph/topological_sort.hpp>
#include <boost/property_map/property_map.hpp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

#include "Measures.h"
#include "RandomPairs.h"
#include "graph/Graph.h"
#include "paths/ConnectedParts.h"
#include "paths/Paths.h"
#include "paths/StronglyConnectedParts.h"
#include "paths/TopologicalOrder.h"

namespace {

using Digraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;
using Undirected = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;

// The pairs led from the lower to the higher of random ranks: no cycle, and
// an order that is not the ids'.
std::vector<int> acyclic(int n, std::vector<int> pairs) {
    std::vector<int> rank(static_cast<std::size_t>(n));
    std::iota(rank.begin(), rank.end(), 0);
    std::shuffle(rank.begin(), rank.end(), std::mt19937(7));
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (rank[pairs[i]] > rank[pairs[i + 1]]) std::swap(pairs[i], pairs[i + 1]);
    }
    return pairs;
}

varnel::Graph varnelGraph(int n, const std::vector<int>& pairs, bool directed) {
    return varnel::Graph(varnel::quiet, n, static_cast<int>(pairs.size() / 2), pairs.data(),
                         directed);
}

// Varnel's lists, each undirected edge once, from its lower end.
template <typename Boost>
Boost boostGraph(const varnel::Graph& g) {
    Boost copy(static_cast<std::size_t>(g.vertexCount()));
    for (int v = 0; v < g.vertexCount(); ++v) {
        for (const int w : g.neighbours(v)) {
            if (g.directed() || v < w) boost::add_edge(v, w, copy);
        }
    }
    return copy;
}

// The floor of any store: the same lists as compressed rows (an offset per
// vertex, an id per edge), made once, and the same depth-first search of
// the whole graph, written here for this one answer, with a colour per vertex for the
// walk; none when an edge leads back onto the walk.
class CompressedRowsOrder {
public:
    explicit CompressedRowsOrder(const varnel::Graph& g)
        : offset_(static_cast<std::size_t>(g.vertexCount()) + 1) {
        for (int v = 0; v < g.vertexCount(); ++v) {
            for (const int w : g.neighbours(v)) ids_.push_back(w);
            offset_[static_cast<std::size_t>(v) + 1] = static_cast<int>(ids_.size());
        }
    }

    std::optional<std::vector<int>> order() const {
        const std::size_t n = offset_.size() - 1;
        enum Colour : unsigned char { white, onWalk, finished };
        std::vector<Colour> colour(n, white);
        std::vector<int> order;
        order.reserve(n);
        struct Walk {
            int v;
            int next;
        };
        std::vector<Walk> walks;
        for (std::size_t root = 0; root < n; ++root) {
            if (colour[root] != white) continue;
            colour[root] = onWalk;
            walks.push_back({static_cast<int>(root), offset_[root]});
            while (!walks.empty()) {
                Walk& walk = walks.back();
                const int end = offset_[static_cast<std::size_t>(walk.v) + 1];
                int i = walk.next;
                for (; i < end && colour[static_cast<std::size_t>(ids_[i])] != white; ++i) {
                    if (colour[static_cast<std::size_t>(ids_[i])] == onWalk) return std::nullopt;
                }
                if (i < end) {
                    walk.next = i + 1;
                    const int w = ids_[i];
                    colour[static_cast<std::size_t>(w)] = onWalk;
                    walks.push_back({w, offset_[static_cast<std::size_t>(w)]});
                    continue;
                }
                colour[static_cast<std::size_t>(walk.v)] = finished;
                order.push_back(walk.v);
                walks.pop_back();
            }
        }
        std::reverse(order.begin(), order.end());
        return order;
    }

private:
    std::vector<int> offset_;
    std::vector<int> ids_;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Pair {
    const char* what;
    std::vector<double> varnel;
    std::vector<double> boost;
    bool same = true;
    std::vector<double> floor;  // only for the order
    std::vector<double> quiet;  // only for the order: Paths' quiet forest
};

void report(const Pair& pair) {
    std::fprintf(stderr, "  %-36s Varnel %.3f s, BGL %.3f s: %.2fx", pair.what, median(pair.varnel),
                 median(pair.boost), median(pair.varnel) / median(pair.boost));
    if (!pair.floor.empty()) {
        std::fprintf(stderr, "; compressed rows %.3f s: %.2fx BGL's", median(pair.floor),
                     median(pair.floor) / median(pair.boost));
        std::fprintf(stderr, "; quiet forest %.3f s: %.2fx BGL's", median(pair.quiet),
                     median(pair.quiet) / median(pair.boost));
    }
    std::fprintf(stderr, "%s\n", pair.same ? "" : "  ANSWERS DIFFER");
}

// Varnel's order is BGL's reversed, and the floor's.
void timeOrder(Pair& pair, const varnel::Graph& g, const Digraph& bgl,
               const CompressedRowsOrder& rows) {
    std::optional<std::vector<int>> order;
    pair.varnel.push_back(secondsFor([&] { order = varnel::topologicalOrder(g); }));
    std::optional<std::vector<int>> floorOrder;
    pair.floor.push_back(secondsFor([&] { floorOrder = rows.order(); }));
    pair.same = pair.same && floorOrder == order;
    pair.quiet.push_back(secondsFor([&] {
        const varnel::Paths forest(g, varnel::everyVertex, varnel::SearchKind::depthFirst);
        pair.same = pair.same && forest.reaches(g.vertexCount() - 1);
    }));
    std::vector<std::size_t> finished;
    pair.boost.push_back(secondsFor([&] {
        finished.reserve(static_cast<std::size_t>(g.vertexCount()));
        boost::topological_sort(bgl, std::back_inserter(finished));
    }));
    pair.same = pair.same && order &&
                std::equal(order->begin(), order->end(), finished.rbegin(), finished.rend(),
                           [](int v, std::size_t w) { return static_cast<std::size_t>(v) == w; });
}

// BGL numbers the strong components as they close, Varnel the other way round.
void timeStrongParts(Pair& pair, const varnel::Graph& g, const Digraph& bgl) {
    varnel::VertexParts parts;
    pair.varnel.push_back(secondsFor([&] { parts = varnel::stronglyConnectedParts(g); }));
    std::vector<int> component(static_cast<std::size_t>(g.vertexCount()));
    int count = 0;
    pair.boost.push_back(secondsFor([&] {
        count = boost::strong_components(
            bgl, boost::make_iterator_property_map(component.begin(),
                                                   boost::get(boost::vertex_index, bgl)));
    }));
    bool same = parts.count() == count;
    for (int v = 0; v < g.vertexCount() && same; ++v) {
        same = parts.partOf(v) == count - 1 - component[static_cast<std::size_t>(v)];
    }
    pair.same = pair.same && same;
}

void timeParts(Pair& pair, const varnel::Graph& g, const Undirected& bgl) {
    varnel::VertexParts parts;
    pair.varnel.push_back(secondsFor([&] { parts = varnel::connectedParts(g); }));
    std::vector<int> component(static_cast<std::size_t>(g.vertexCount()));
    int count = 0;
    pair.boost.push_back(secondsFor([&] {
        count = boost::connected_components(
            bgl, boost::make_iterator_property_map(component.begin(),
                                                   boost::get(boost::vertex_index, bgl)));
    }));
    pair.same = pair.same && parts.count() == count && parts.byVertex() == component;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const int n = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const std::vector<int> pairs = randomPairs(n, 10 * n);
    const varnel::Graph dag = varnelGraph(n, acyclic(n, pairs), true);
    const varnel::Graph random = varnelGraph(n, pairs, true);
    const varnel::Graph undirected = varnelGraph(n, pairs, false);
    const auto bglDag = boostGraph<Digraph>(dag);
    const auto bglRandom = boostGraph<Digraph>(random);
    const auto bglUndirected = boostGraph<Undirected>(undirected);
    const CompressedRowsOrder rows(dag);

    Pair order{"topologicalOrder, no cycle", {}, {}, true, {}, {}};
    Pair strong{"stronglyConnectedParts, random", {}, {}, true, {}, {}};
    Pair strongDag{"stronglyConnectedParts, no cycle", {}, {}, true, {}, {}};
    Pair parts{"connectedParts, random undirected", {}, {}, true, {}, {}};
    for (int round = 0; round < rounds; ++round) {
        timeOrder(order, dag, bglDag, rows);
        timeStrongParts(strong, random, bglRandom);
        timeStrongParts(strongDag, dag, bglDag);
        timeParts(parts, undirected, bglUndirected);
    }

    std::fprintf(stderr,
                 "what a search finds, random graphs: %d vertices, %zu pairs, %d rounds, medians "
                 "(ratio to BGL's)\n",
                 n, pairs.size() / 2, rounds);
    const Pair* all[] = {&order, &strong, &strongDag, &parts};
    bool same = true;
    for (const Pair* pair : all) {
        report(*pair);
        same = same && pair->same;
    }
    return same ? 0 : 1;
}
