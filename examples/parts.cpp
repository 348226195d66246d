// The connected parts of an undirected graph: the search of the whole graph
// starts a tree at each vertex no earlier tree reached, and each tree is a
// part. Reads the vertex count, then pairs of ids.

#include <varnel/graph/Graph.h>
#include <varnel/paths/Paths.h>

#include <iostream>
#include <vector>

struct Parts : varnel::SearchObserver {
    std::vector<std::vector<int>> parts;
    void startVertex(int /*root*/) { parts.emplace_back(); }
    void discoverVertex(int v, int /*from*/) { parts.back().push_back(v); }
};

int main() {
    int n = 0, va = 0, vb = 0;
    std::cin >> n;
    varnel::Graph g(varnel::quiet, n, false);  // undirected: each edge in both lists
    while (std::cin >> va >> vb) g.insertEdge(va, vb);

    Parts parts;
    const varnel::Paths forest(g, varnel::everyVertex, varnel::SearchKind::depthFirst, parts);
    for (const std::vector<int>& part : parts.parts) {
        for (const int v : part) std::cout << v << ' ';
        std::cout << '\n';
    }
}
