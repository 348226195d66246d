// Builds a graph through the edge-array constructor from its arguments and
// prints its edge count: edge_array_probe N VA VB [VA VB ...]. Writes what the
// constructor writes.

#include <cstdlib>
#include <iostream>
#include <vector>

#include "graph/Graph.h"

using varnel::Graph;

int main(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0) return 2;
    const int n = std::atoi(argv[1]);
    std::vector<int> edges;
    for (int i = 2; i < argc; ++i) edges.push_back(std::atoi(argv[i]));
    const Graph g(n, static_cast<int>(edges.size() / 2), edges.data(), true);
    std::cout << "edges " << g.edgeCount() << '\n';
    return 0;
}
