#include "search.h"

#include <varnel/draw/DotDocument.h>
#include <varnel/graph/Graph.h>
#include <varnel/paths/Paths.h>

#include <iostream>

void searchSmallGraph() {
    const int edges[] = {0, 1, 0, 2, 1, 3, 2, 3, 3, 1};
    const Graph g(5, 5, edges, true);
    const Paths p(&g, 0, true);
    for (int v = 0; v < g.vertexCount(); ++v) {
        std::cout << v << ": reached " << p.hasPathTo(v) << ", from " << p.getFromVertex(v)
                  << ", distance " << p.getDistanceTo(v) << '\n';
    }
    writeDot(std::cout, g, p, SearchKind::breadthFirst);
}
