/*
 * Runs two searches through the installed headers. The first goes through the calls that trace and
 * ends by drawing the graph and its search; the second swaps the buffer under std::cout for a
 * string while it builds and searches, then prints how many bytes landed there.
 */
#include "search.h"

#include <varnel/draw/DotDocument.h>
#include <varnel/graph/Graph.h>
#include <varnel/paths/Paths.h>

#include <iostream>
#include <sstream>
#include <string>

// A type of the program's own, named as graph code often names one: Varnel's
// names stand in their own namespace.
struct Node {
    int label;
};

void searchSmallGraph() {
    // Five pairs, none with vertex 4, so 4 shows how an unreached vertex is answered.
    const int edges[] = {0, 1, 0, 2, 1, 3, 2, 3, 3, 1};
    const varnel::Graph g(5, 5, edges, true);
    const varnel::Paths p(&g, 0, true);
    for (int v = 0; v < g.vertexCount(); ++v) {
        std::cout << v << ": reached " << p.hasPathTo(v) << ", from " << p.getFromVertex(v)
                  << ", distance " << p.getDistanceTo(v) << '\n';
    }
    varnel::writeDot(std::cout, g, p);
}

namespace {

// Only the calls it has are made; SearchObserver supplies the others.
struct TreeEdges : varnel::SearchObserver {
    std::string edges;
    void treeEdge(int va, int vb) { edges += std::to_string(va) + "->" + std::to_string(vb) + " "; }
};

}  // namespace

void searchQuietly() {
    std::ostringstream said;
    std::streambuf* const standardOutput = std::cout.rdbuf(said.rdbuf());
    varnel::Graph g(varnel::quiet, 4, true);
    // Braced initializers run left to right, so the second 1, 2 is the duplicate; 2, 2 is a loop
    // and 9 is out of range.
    const varnel::EdgeOutcome outcomes[] = {g.insertEdge(0, 1), g.insertEdge(1, 2),
                                            g.insertEdge(1, 2), g.insertEdge(2, 2),
                                            g.insertEdge(0, 9)};
    TreeEdges tree;
    const Node root{0};
    const varnel::Paths found(g, root.label, varnel::SearchKind::depthFirst, tree);
    // Restored before the results are printed, or they would land in said.
    std::cout.rdbuf(standardOutput);

    std::cout << "quiet calls wrote " << said.str().size() << " bytes; outcomes";
    for (const varnel::EdgeOutcome outcome : outcomes)
        std::cout << ' ' << static_cast<int>(outcome);
    std::cout << "\nneighbours of 1:";
    for (const int w : g.neighbours(1)) std::cout << ' ' << w;
    std::cout << "\ntree edges: " << tree.edges << "\n2: reached " << found.reaches(2) << ", from "
              << found.predecessor(2) << '\n';
}
