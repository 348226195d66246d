// Pairs added one at a time, each checked for a repeat, beside the Boost
// Graph Library's adjacency_list<vecS, vecS, directedS> with add_edge after
// its own check, edge(): random pairs (1,000,000 vertices, 10,000,000 pairs)
// and a star, vertex 0 to 100,000 leaves, where every check reads one long
// list. Each round builds both graphs of a workload in turn; the medians of
// the rounds' ratios go to standard error.
//
//     varnel_pairs_bench [ROUNDS [VERTICES [WHICH]]]   (5 rounds, 1,000,000 vertices)
//
// WHICH, "random" or "star", runs one workload alone.

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Measures.h"
#include "RandomPairs.h"
#include "graph/Graph.h"

namespace {

using Digraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Out of line, so that a count under callgrind splits by graph.
[[gnu::noinline]] long varnelPairs(int n, const std::vector<int>& edges) {
    varnel::Graph g(varnel::quiet, n, true);
    long added = 0;
    for (std::size_t i = 0; i < edges.size(); i += 2) {
        added += g.insertEdge(edges[i], edges[i + 1]) == varnel::EdgeOutcome::added;
    }
    return added;
}

[[gnu::noinline]] long boostPairs(int n, const std::vector<int>& edges) {
    Digraph g(static_cast<std::size_t>(n));
    long added = 0;
    for (std::size_t i = 0; i < edges.size(); i += 2) {
        const int va = edges[i];
        const int vb = edges[i + 1];
        if (va == vb || boost::edge(va, vb, g).second) continue;
        boost::add_edge(va, vb, g);
        ++added;
    }
    return added;
}

std::vector<int> star(int leaves) {
    std::vector<int> edges;
    for (int leaf = 1; leaf <= leaves; ++leaf) {
        edges.push_back(0);
        edges.push_back(leaf);
    }
    return edges;
}

void measure(const char* what, int n, const std::vector<int>& edges, int rounds) {
    std::vector<double> varnel;
    std::vector<double> boost;
    std::vector<double> ratios;
    long varnelAdded = 0;
    long boostAdded = 0;
    for (int round = 0; round < rounds; ++round) {
        varnel.push_back(secondsFor([&] { varnelAdded = varnelPairs(n, edges); }));
        boost.push_back(secondsFor([&] { boostAdded = boostPairs(n, edges); }));
        ratios.push_back(varnel.back() / boost.back());
    }
    std::fprintf(stderr,
                 "  %-34s Varnel %.3f s  BGL %.3f s  ratio %.2fx (median of %d rounds' ratios)%s\n",
                 what, median(varnel), median(boost), median(ratios), rounds,
                 varnelAdded == boostAdded ? "" : "  DIFFERENT EDGES");
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const int n = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const std::string which = argc > 3 ? argv[3] : "random,star";
    std::fprintf(stderr, "pairs one at a time, each checked for a repeat, against BGL\n");
    if (which.find("random") != std::string::npos) {
        measure("random, 10 pairs per vertex", n, randomPairs(n, 10 * n), rounds);
    }
    if (which.find("star") != std::string::npos) {
        const int leaves = n / 10;
        measure("star of a tenth as many leaves", leaves + 1, star(leaves), rounds);
    }
    return 0;
}
