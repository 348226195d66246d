// Distances by name: a graph read as pairs of names, made from the pairs of
// ids the names are given, then searched breadth-first from a root's name.
// Reads the root's name, then pairs of names, one edge each:
//     printf 'home  home shop  shop park  home park' | example_names

#include <varnel/graph/Graph.h>
#include <varnel/graph/VertexNames.h>
#include <varnel/paths/Paths.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

int main() {
    varnel::VertexNames names;
    std::string root, va, vb;
    std::cin >> root;
    std::vector<std::pair<int, int>> edges;
    while (std::cin >> va >> vb) {
        const int a = names.idOf(va);  // va's first, should it be new
        edges.emplace_back(a, names.idOf(vb));
    }
    varnel::Graph g(varnel::quiet, edges, true);  // a vertex for each name
    const int from = names.idOf(root);
    if (from == g.vertexCount()) g.addVertex();  // a root in no pair

    const varnel::Paths found(g, from, varnel::SearchKind::breadthFirst);
    for (int v = 0; v < g.vertexCount(); ++v) {
        std::cout << names.nameOf(v) << ':';
        if (!found.reaches(v)) {
            std::cout << " not reached\n";
            continue;
        }
        std::cout << " distance " << found.distance(v) << ", path";
        for (const int w : found.pathTo(v)) std::cout << ' ' << names.nameOf(w);
        std::cout << '\n';
    }
}
