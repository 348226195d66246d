// The strongly connected parts of a directed graph, in one call, a line
// each: every edge between two parts leads from a line to a later one.
// Reads the vertex count, then pairs of ids.

#include <varnel/graph/Graph.h>
#include <varnel/paths/StronglyConnectedParts.h>

#include <iostream>
#include <vector>

int main() {
    int n = 0, va = 0, vb = 0;
    std::cin >> n;
    varnel::Graph g(varnel::quiet, n, true);
    while (std::cin >> va >> vb) g.insertEdge(va, vb);

    const varnel::VertexParts parts = varnel::stronglyConnectedParts(g);
    for (const std::vector<int>& part : parts.members()) {
        for (const int v : part) std::cout << v << ' ';
        std::cout << '\n';
    }
}
