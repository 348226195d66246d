// Builds and searches large graphs through the API, with the trace discarded,
// and reports time and memory: a chain of 1,000,000 vertices; then, each
// built through the edge-array constructor and again pair by pair through
// addEdge, a random graph of 1,000,000 vertices and 10,000,000 pairs, a star
// of 1,000,000 leaves, a power-law graph of 1,000,000 vertices and
// 10,000,000 pairs from 1,000 sources; and, pair by pair, a hub of 150,000
// edges to random vertices among 10,000,000, whose long list's table a poor
// hash would crowd; and, for the random graph built through the edge-array
// constructor, its listing by printAdj against its DOT document, alone and
// with its depth-first tree.
//
//     varnel_scale_bench [chain|random|star|power-law|sources|hub|draw]

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "Measures.h"
#include "NullSink.h"
#include "draw/DotDocument.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Paths;
using varnel::writeDot;

namespace {

long peakResidentBytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

enum class Build { edgeArray, pairByPair };

void measure(const char* name, int n, const std::vector<int>& edges, Build how) {
    const int e = static_cast<int>(edges.size() / 2);
    const NullSink discard;

    const std::size_t before = heapInUse();
    Graph* g = nullptr;
    const double build = secondsFor([&] {
        if (how == Build::edgeArray) {
            g = new Graph(n, e, edges.data(), true);
        } else {
            g = new Graph(n, true);
            for (int i = 0; i < e; ++i) g->addEdge(edges[2 * i], edges[2 * i + 1]);
        }
    });
    // Heads, spare counts, cell blocks: every allocation the graph holds.
    const std::size_t graphBytes = heapInUse() - before;
    std::size_t cells = 0;
    for (int v = 0; v < n; ++v) cells += static_cast<std::size_t>(g->degree(v));

    bool reached = false;
    const double depthFirst = secondsFor([&] { reached = Paths(g, 0, false).hasPathTo(n - 1); });
    const double breadthFirst = secondsFor([&] { reached &= Paths(g, 0, true).hasPathTo(n - 1); });
    delete g;

    std::fprintf(stderr,
                 "%s, %s: %d vertices, %d pairs, %zu cells\n"
                 "  build %.3f s, dfs %.3f s, bfs %.3f s (last vertex %s)\n"
                 "  graph heap %zu bytes, %.2f per edge; process peak so far %ld bytes\n",
                 name, how == Build::edgeArray ? "edge array" : "pair by pair", n, e, cells, build,
                 depthFirst, breadthFirst, reached ? "reached" : "not reached", graphBytes,
                 static_cast<double>(graphBytes) / static_cast<double>(cells), peakResidentBytes());
}

std::vector<int> chain(int n) {
    std::vector<int> edges;
    edges.reserve(2 * static_cast<std::size_t>(n));
    for (int v = 0; v + 1 < n; ++v) {
        edges.push_back(v);
        edges.push_back(v + 1);
    }
    return edges;
}

// pairCount pairs from vertices below sources to any of n vertices, uniform.
std::vector<int> randomPairs(int n, int sources, int pairCount) {
    std::mt19937 random(42);
    std::uniform_int_distribution<int> source(0, sources - 1);
    std::uniform_int_distribution<int> target(0, n - 1);
    std::vector<int> edges;
    edges.reserve(2 * static_cast<std::size_t>(pairCount));
    for (int i = 0; i < pairCount; ++i) {
        edges.push_back(source(random));
        edges.push_back(target(random));
    }
    return edges;
}

// Vertex 0 to each of the others.
std::vector<int> star(int n) {
    std::vector<int> edges;
    edges.reserve(2 * static_cast<std::size_t>(n));
    for (int v = 1; v < n; ++v) {
        edges.push_back(0);
        edges.push_back(v);
    }
    return edges;
}

// Out-degrees from a Pareto law of shape 1.5, at most n / 10, to uniform
// random targets.
std::vector<int> powerLaw(int n) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> target(0, n - 1);
    std::vector<int> edges;
    for (int v = 0; v < n; ++v) {
        const double degree = std::pow(1.0 - unit(random), -1.0 / 1.5);
        const int cells = static_cast<int>(std::min(degree, n / 10.0));
        for (int i = 0; i < cells; ++i) {
            edges.push_back(v);
            edges.push_back(target(random));
        }
    }
    return edges;
}

// What each byte written would cost beyond its formatting is left out:
// both the listing and the documents go to buffers that discard them.
void measureDrawing(int n, const std::vector<int>& edges) {
    const NullSink discard;
    const Graph g(n, static_cast<int>(edges.size() / 2), edges.data(), true);
    const Paths found(&g, 0, false);
    struct Discard : std::streambuf {
        std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
        int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
    } nowhere;
    std::ostream out(&nowhere);

    const std::size_t heapBefore = heapInUse();
    const double listing = secondsFor([&] { g.printAdj(); });
    const double document = secondsFor([&] { writeDot(out, g); });
    const double withTree = secondsFor([&] { writeDot(out, g, found); });
    std::fprintf(stderr,
                 "draw, random graph: %d vertices, %d edges\n"
                 "  printAdj %.3f s, DOT document %.3f s (%.2fx), with the search tree %.3f s "
                 "(%.2fx)\n"
                 "  heap taken while drawing: %zu bytes\n",
                 n, g.edgeCount(), listing, document, document / listing, withTree,
                 withTree / listing, heapInUse() - heapBefore);
}

void measureBothWays(const char* name, int n, const std::vector<int>& edges) {
    measure(name, n, edges, Build::edgeArray);
    measure(name, n, edges, Build::pairByPair);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int n = 1000000;
    const std::string only = argc > 1 ? argv[1] : "";
    const auto wanted = [&](const char* name) { return only.empty() || only == name; };

    if (wanted("chain")) measure("chain", n, chain(n), Build::edgeArray);
    if (wanted("random")) measureBothWays("random", n, randomPairs(n, n, 10 * n));
    if (wanted("star")) measureBothWays("star", n + 1, star(n + 1));
    if (wanted("power-law")) measureBothWays("power-law", n, powerLaw(n));
    if (wanted("sources")) measureBothWays("1,000 sources", n, randomPairs(n, 1000, 10 * n));
    if (wanted("draw")) measureDrawing(n, randomPairs(n, n, 10 * n));
    if (wanted("hub")) {
        measure("hub", 10 * n, randomPairs(10 * n, 1, 150000), Build::pairByPair);
    }
    return 0;
}
