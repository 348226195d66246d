// Microbenchmarks of the graph and the searches, with all output discarded.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "NullSink.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Paths;

namespace {

constexpr int edgesPerVertex = 4;

// edgesPerVertex * n random pairs, as the flat array the edge-array constructor takes.
std::vector<int> randomEdges(int n) {
    std::mt19937 random(42);
    std::uniform_int_distribution<int> vertex(0, n - 1);
    std::vector<int> edges(2 * static_cast<std::size_t>(edgesPerVertex) * n);
    for (int& id : edges) id = vertex(random);
    return edges;
}

void BM_AddEdge(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<int> edges = randomEdges(n);
    const int e = static_cast<int>(edges.size() / 2);
    const NullSink discard;
    for (auto _ : state) {
        auto g = std::make_unique<Graph>(n, true);
        for (int i = 0; i < e; ++i) g->addEdge(edges[2 * i], edges[2 * i + 1]);
        benchmark::DoNotOptimize(g->edgeCount());
        state.PauseTiming();  // freeing the cells is not adding them
        g.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * e);
}

void BM_PrintAdj(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<int> edges = randomEdges(n);
    const NullSink discard;
    const Graph g(n, static_cast<int>(edges.size() / 2), edges.data(), true);
    for (auto _ : state) g.printAdj();
    // Items are listing lines, one per vertex.
    state.SetItemsProcessed(state.iterations() * n);
}

template <bool breadthFirst>
void BM_Search(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<int> edges = randomEdges(n);
    const NullSink discard;
    const Graph g(n, static_cast<int>(edges.size() / 2), edges.data(), true);
    for (auto _ : state) {
        const Paths p(&g, 0, breadthFirst);
        benchmark::DoNotOptimize(p.hasPathTo(n - 1));
    }
    // Items are vertices of the graph, nearly all of which the search reaches.
    state.SetItemsProcessed(state.iterations() * n);
}

void sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {1000, 10000, 100000, 1000000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_AddEdge)->Apply(sizes);
BENCHMARK(BM_PrintAdj)->Apply(sizes);
BENCHMARK(BM_Search<false>)->Name("BM_Dfs")->Apply(sizes);
BENCHMARK(BM_Search<true>)->Name("BM_Bfs")->Apply(sizes);

BENCHMARK_MAIN();
