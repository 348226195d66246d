// Breadth-first distances from a root, and a shortest path to each vertex.
// Reads the vertex count and the root, then pairs of ids, one edge each:
//     printf '4 0  0 1  1 2  0 3' | example_distances

#include <varnel/graph/Graph.h>
#include <varnel/paths/Paths.h>

#include <iostream>

int main() {
    int n = 0, root = 0, va = 0, vb = 0;
    std::cin >> n >> root;
    varnel::Graph g(varnel::quiet, n, true);  // writes nothing anywhere
    while (std::cin >> va >> vb) g.insertEdge(va, vb);

    const varnel::Paths found(g, root, varnel::SearchKind::breadthFirst);
    for (int v = 0; v < n; ++v) {
        std::cout << v << ':';
        if (!found.reaches(v)) {
            std::cout << " not reached\n";
            continue;
        }
        std::cout << " distance " << found.distance(v) << ", path";
        for (const int w : found.pathTo(v)) std::cout << ' ' << w;
        std::cout << '\n';
    }
}
