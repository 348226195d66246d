#include "search.h"

#include <varnel/draw/DotDocument.h>
#include <varnel/graph/Graph.h>
#include <varnel/paths/Paths.h>

#include <iostream>
#include <sstream>
#include <string>

void searchSmallGraph() {
    const int edges[] = {0, 1, 0, 2, 1, 3, 2, 3, 3, 1};
    const Graph g(5, 5, edges, true);
    const Paths p(&g, 0, true);
    for (int v = 0; v < g.vertexCount(); ++v) {
        std::cout << v << ": reached " << p.hasPathTo(v) << ", from " << p.getFromVertex(v)
                  << ", distance " << p.getDistanceTo(v) << '\n';
    }
    writeDot(std::cout, g, p);
}

namespace {

// Only the calls it has are made; SearchObserver supplies the others.
struct TreeEdges : SearchObserver {
    std::string edges;
    void treeEdge(int va, int vb) { edges += std::to_string(va) + "->" + std::to_string(vb) + " "; }
};

}  // namespace

void searchQuietly() {
    std::ostringstream said;
    std::streambuf* const standardOutput = std::cout.rdbuf(said.rdbuf());
    Graph g(quiet, 4, true);
    const EdgeOutcome outcomes[] = {g.insertEdge(0, 1), g.insertEdge(1, 2), g.insertEdge(1, 2),
                                    g.insertEdge(2, 2), g.insertEdge(0, 9)};
    TreeEdges tree;
    const Paths found(g, 0, SearchKind::depthFirst, tree);
    std::cout.rdbuf(standardOutput);

    std::cout << "quiet calls wrote " << said.str().size() << " bytes; outcomes";
    for (const EdgeOutcome outcome : outcomes) std::cout << ' ' << static_cast<int>(outcome);
    std::cout << "\nneighbours of 1:";
    for (const int w : g.neighbours(1)) std::cout << ' ' << w;
    std::cout << "\ntree edges: " << tree.edges << "\n2: reached " << found.reaches(2) << ", from "
              << found.predecessor(2) << '\n';
}
