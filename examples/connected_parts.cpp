// The connected parts of an undirected graph, in one call, a line each: the
// parts by their lowest vertex, each part's vertices in increasing id, and
// whether two vertices share one. Reads the vertex count, then pairs of ids.

#include <varnel/graph/Graph.h>
#include <varnel/paths/ConnectedParts.h>

#include <iostream>
#include <vector>

int main() {
    int n = 0, va = 0, vb = 0;
    std::cin >> n;
    varnel::Graph g(varnel::quiet, n, false);  // undirected: each edge in both lists
    while (std::cin >> va >> vb) g.insertEdge(va, vb);

    const varnel::VertexParts parts = varnel::connectedParts(g);
    for (const std::vector<int>& part : parts.members()) {
        for (const int v : part) std::cout << v << ' ';
        std::cout << '\n';
    }
    if (n > 1) {
        std::cout << "0 and " << n - 1
                  << (parts.partOf(0) == parts.partOf(n - 1) ? " are" : " are not") << " joined\n";
    }
}
