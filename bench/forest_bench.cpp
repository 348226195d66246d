// The whole-graph depth-first search and its edge kinds, on a random graph of
// 1,000,000 vertices and 10,000,000 pairs, beside the Boost Graph Library's
// depth_first_search over the same lists: each quietly, then each with an
// observer (a visitor) that records every back edge. Varnel's graph is built
// through the quiet edge-array constructor, BGL's adjacency_list from
// Varnel's lists, so both walk the same edges in the same order. Each round
// times all four in turn; the medians and their ratios to BGL's quiet search
// go to standard error, with the number of back edges each found.
//
//     varnel_forest_bench [ROUNDS [VERTICES]]   (3 rounds, 1,000,000 vertices)

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "Measures.h"
#include "RandomPairs.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

namespace {

using Edges = std::vector<std::pair<int, int>>;

struct BackEdges : varnel::SearchObserver {
    Edges* found;
    void backEdge(int va, int vb) const { found->emplace_back(va, vb); }
};

using Digraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;

struct BoostBackEdges : boost::default_dfs_visitor {
    Edges* found;
    explicit BoostBackEdges(Edges* into) : found(into) {}
    template <typename Edge, typename Graph>
    void back_edge(Edge e, const Graph& g) const {
        found->emplace_back(static_cast<int>(boost::source(e, g)),
                            static_cast<int>(boost::target(e, g)));
    }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const int n = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const std::vector<int> pairs = randomPairs(n, 10 * n);
    const varnel::Graph g(varnel::quiet, n, static_cast<int>(pairs.size() / 2), pairs.data(), true);
    Digraph bgl(n);
    std::size_t cells = 0;
    for (int v = 0; v < n; ++v) {
        for (const int w : g.neighbours(v)) {
            boost::add_edge(v, w, bgl);
            ++cells;
        }
    }

    std::vector<double> varnelQuiet;
    std::vector<double> varnelKinds;
    std::vector<double> boostQuiet;
    std::vector<double> boostKinds;
    Edges varnelBack;
    Edges boostBack;
    long checksum = 0;
    for (int round = 0; round < rounds; ++round) {
        varnelQuiet.push_back(secondsFor([&] {
            const varnel::Paths forest(g, varnel::everyVertex, varnel::SearchKind::depthFirst);
            checksum += forest.predecessor(n - 1);
        }));
        varnelBack.clear();
        varnelKinds.push_back(secondsFor([&] {
            const varnel::Paths forest(g, varnel::everyVertex, varnel::SearchKind::depthFirst,
                                       BackEdges{{}, &varnelBack});
            checksum += forest.predecessor(n - 1);
        }));
        boostQuiet.push_back(secondsFor(
            [&] { boost::depth_first_search(bgl, boost::visitor(boost::default_dfs_visitor())); }));
        boostBack.clear();
        boostKinds.push_back(secondsFor(
            [&] { boost::depth_first_search(bgl, boost::visitor(BoostBackEdges(&boostBack))); }));
    }

    const double floor = median(boostQuiet);
    std::fprintf(stderr,
                 "whole-graph depth-first search, random graph: %d vertices, %zu pairs, %zu "
                 "cells, %d rounds, medians (ratio to BGL's depth_first_search)\n",
                 n, pairs.size() / 2, cells, rounds);
    std::fprintf(stderr, "  Varnel, quiet          %.3f s (%.2fx)\n", median(varnelQuiet),
                 median(varnelQuiet) / floor);
    std::fprintf(stderr, "  Varnel, back edges     %.3f s (%.2fx)  %zu back edges\n",
                 median(varnelKinds), median(varnelKinds) / floor, varnelBack.size());
    std::fprintf(stderr, "  BGL, default visitor   %.3f s (1.00x)\n", floor);
    std::fprintf(stderr, "  BGL, back_edge visitor %.3f s (%.2fx)  %zu back edges\n",
                 median(boostKinds), median(boostKinds) / floor, boostBack.size());
    std::fprintf(stderr, "  same back edges: %s (checksum %ld)\n",
                 varnelBack == boostBack ? "yes" : "NO", checksum);
    return varnelBack == boostBack ? 0 : 1;
}
