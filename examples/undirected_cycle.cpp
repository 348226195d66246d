// A cycle of an undirected graph, or word that it is a forest. The
// undirected search takes each edge once, so the first back edge it hears
// closes a cycle; the edge 0 - 1 alone is none. Reads the vertex count, then
// pairs of ids.

#include <varnel/graph/Graph.h>
#include <varnel/paths/UndirectedSearch.h>

#include <algorithm>
#include <iostream>
#include <vector>

struct FirstCycle {
    int from = -1, to = -1;  // the back edge, once heard
    varnel::SearchControl backEdge(int va, int vb) {
        from = va;
        to = vb;
        return varnel::SearchControl::stop;
    }
};

int main() {
    int n = 0, va = 0, vb = 0;
    std::cin >> n;
    varnel::Graph g(varnel::quiet, n, false);
    while (std::cin >> va >> vb) g.insertEdge(va, vb);

    FirstCycle cycle;
    const varnel::Paths forest = varnel::undirectedDepthFirst(g, varnel::everyVertex, cycle);
    if (!forest.stopped()) {
        std::cout << "forest\n";
        return 0;
    }
    // The tree's path to the edge's start passes through its end.
    const std::vector<int> path = forest.pathTo(cycle.from);
    std::cout << "cycle";
    for (auto v = std::find(path.begin(), path.end(), cycle.to); v != path.end(); ++v) {
        std::cout << ' ' << *v;
    }
    std::cout << '\n';
}
