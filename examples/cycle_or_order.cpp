// A cycle of a directed graph or, when it has none, a topological order. The
// search of the whole graph stops at the first back edge, an edge to a vertex
// still on the walk; without one, the vertices in reverse order of finishing
// are in topological order. Reads the vertex count, then pairs of ids.

#include <varnel/graph/Graph.h>
#include <varnel/paths/Paths.h>

#include <algorithm>
#include <iostream>
#include <vector>

struct CycleOrOrder : varnel::SearchObserver {
    int from = -1, to = -1;  // the back edge, once found
    std::vector<int> finished;
    varnel::SearchControl backEdge(int va, int vb) {
        from = va;
        to = vb;
        return varnel::SearchControl::stop;
    }
    void finishVertex(int v, int /*from*/) { finished.push_back(v); }
};

int main() {
    int n = 0, va = 0, vb = 0;
    std::cin >> n;
    varnel::Graph g(varnel::quiet, n, true);
    while (std::cin >> va >> vb) g.insertEdge(va, vb);

    CycleOrOrder walk;
    const varnel::Paths forest(g, varnel::everyVertex, varnel::SearchKind::depthFirst, walk);
    if (forest.stopped()) {
        // The tree's path to the edge's start passes through its end.
        const std::vector<int> path = forest.pathTo(walk.from);
        std::cout << "cycle";
        for (auto v = std::find(path.begin(), path.end(), walk.to); v != path.end(); ++v) {
            std::cout << ' ' << *v;
        }
    } else {
        std::cout << "order";
        for (auto v = walk.finished.rbegin(); v != walk.finished.rend(); ++v)
            std::cout << ' ' << *v;
    }
    std::cout << '\n';
}
