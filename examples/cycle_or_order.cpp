// A topological order of a directed graph or, when a cycle stands in the
// way, the cycle, each in one call: both come from a depth-first search of
// the whole graph. Reads the vertex count, then pairs of ids.

#include <varnel/graph/Graph.h>
#include <varnel/paths/FindCycle.h>
#include <varnel/paths/TopologicalOrder.h>

#include <iostream>

int main() {
    int n = 0, va = 0, vb = 0;
    std::cin >> n;
    varnel::Graph g(varnel::quiet, n, true);
    while (std::cin >> va >> vb) g.insertEdge(va, vb);

    if (const auto order = varnel::topologicalOrder(g)) {
        std::cout << "order";
        for (const int v : *order) std::cout << ' ' << v;
    } else if (const auto cycle = varnel::findCycle(g)) {
        std::cout << "cycle";  // each vertex has an edge to the next, the last to the first
        for (const int v : *cycle) std::cout << ' ' << v;
    }
    std::cout << '\n';
}
