// What a search costs when it reaches few vertices of a huge graph: its
// answers take 9 bytes for each vertex of the graph, reached or not, and
// are set up before the search starts, so time and memory follow the
// graph's vertex count. Each count is measured beside the floor, the same
// search of a graph of as few vertices as it reaches, and beside a search
// that reaches every vertex of a graph of that count, the common case.
//
//     varnel_sparse_reach_bench [largest count, default 2^26]

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "Measures.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Paths;
using varnel::quiet;
using varnel::SearchKind;

namespace {

struct Cost {
    double seconds = 0;
    std::size_t bytes = 0;  // held by the search's answers
    int reached = 0;
};

Cost search(const Graph& g, SearchKind kind) {
    Cost cost;
    const std::size_t before = heapInUse();
    cost.seconds = secondsFor([&] {
        const Paths found(g, 0, kind);
        cost.bytes = heapInUse() - before;
        for (int v = 0; v < g.vertexCount() && v < 4; ++v) cost.reached += found.reaches(v);
    });
    return cost;
}

// 0->1->2 and every other vertex alone.
Graph fewReached(int n) {
    Graph g(quiet, n, true);
    g.insertEdge(0, 1);
    g.insertEdge(1, 2);
    return g;
}

Graph chain(int n) {
    Graph g(quiet, n, true);
    for (int v = 0; v + 1 < n; ++v) g.insertEdge(v, v + 1);
    return g;
}

}  // namespace

int main(int argc, char** argv) {
    const long largest = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1L << 26;
    const Graph floorGraph = fewReached(3);
    for (const SearchKind kind : {SearchKind::depthFirst, SearchKind::breadthFirst}) {
        const char* name = kind == SearchKind::depthFirst ? "depth-first" : "breadth-first";
        for (long n = 1L << 16; n <= largest; n *= 16) {
            const auto count = static_cast<int>(n);
            const Cost floor = search(floorGraph, kind);
            const Cost few = search(fewReached(count), kind);
            std::printf(
                "%s, %d vertices, %d reached: %.4f s, %zu bytes, %.2f a vertex of the "
                "graph and %.0f a vertex reached; %.0f times the time of a 3-vertex "
                "graph\n",
                name, count, few.reached, few.seconds, few.bytes,
                static_cast<double>(few.bytes) / static_cast<double>(n),
                static_cast<double>(few.bytes) / few.reached, few.seconds / floor.seconds);
            if (n <= 1L << 22) {
                const Cost all = search(chain(count), kind);
                std::printf(
                    "%s, %d vertices, all reached: %.4f s, %.2f bytes a vertex; the few "
                    "reached cost %.2f of its time\n",
                    name, count, all.seconds,
                    static_cast<double>(all.bytes) / static_cast<double>(n),
                    few.seconds / all.seconds);
            }
        }
    }
}
