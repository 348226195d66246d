// Reads "N E", E pairs of ids and a root from standard input, searches the
// graph breadth-first through the API with the trace discarded, and prints one
// line per vertex: "vertex reached fromVertex distance".

#include <iostream>
#include <vector>

#include "NullSink.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Paths;

int main() {
    int n = 0;
    int e = 0;
    std::cin >> n >> e;
    std::vector<int> edges(2 * static_cast<std::size_t>(e));
    for (int& id : edges) std::cin >> id;
    int root = 0;
    std::cin >> root;
    if (!std::cin) return 2;

    std::vector<int> reached;
    std::vector<int> from;
    std::vector<int> distance;
    {
        const NullSink discard;
        const Graph g(n, e, edges.data(), true);
        const Paths p(&g, root, true);
        for (int v = 0; v < n; ++v) {
            reached.push_back(p.hasPathTo(v));
            from.push_back(p.getFromVertex(v));
            distance.push_back(p.getDistanceTo(v));
        }
    }
    for (int v = 0; v < n; ++v) {
        std::cout << v << ' ' << reached[v] << ' ' << from[v] << ' ' << distance[v] << '\n';
    }
    return 0;
}
