// Builds and searches large graphs through the API, with the trace discarded,
// and reports time and memory: a chain of 1,000,000 vertices, and a random
// graph of 1,000,000 vertices and 10,000,000 pairs, built through the
// edge-array constructor and again pair by pair through addEdge.

#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "NullSink.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

namespace {

double secondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Bytes the allocator has handed out, small blocks and mapped ones alike.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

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

}  // namespace

int main() {
    constexpr int n = 1000000;

    std::vector<int> chain;
    chain.reserve(2 * static_cast<std::size_t>(n));
    for (int v = 0; v + 1 < n; ++v) {
        chain.push_back(v);
        chain.push_back(v + 1);
    }
    measure("chain", n, chain, Build::edgeArray);

    std::mt19937 random(42);
    std::uniform_int_distribution<int> vertex(0, n - 1);
    std::vector<int> edges(2 * static_cast<std::size_t>(10000000));
    for (int& id : edges) id = vertex(random);
    measure("random", n, edges, Build::edgeArray);
    measure("random", n, edges, Build::pairByPair);
    return 0;
}
