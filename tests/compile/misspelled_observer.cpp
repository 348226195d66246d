// An observer of one call whose name is misspelled: the search would never
// call it, so the search must not compile. Spelled right (SPELLED_RIGHT), it
// compiles.

#include "graph/Graph.h"
#include "paths/Paths.h"

struct TreeEdges : varnel::SearchObserver {
    int edges = 0;
#ifdef SPELLED_RIGHT
    void treeEdge(int /*va*/, int /*vb*/) { ++edges; }
#else
    void treeEgde(int /*va*/, int /*vb*/) { ++edges; }
#endif
};

int main() {
    const varnel::Graph g(varnel::quiet, 2, true);
    TreeEdges tree;
    const varnel::Paths found(g, 0, varnel::SearchKind::depthFirst, tree);
    return found.reaches(1) ? tree.edges : 0;
}
