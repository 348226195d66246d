// An observer made of functions: one that cannot take its call's ids
// (WRONG_IDS) must fail to compile, naming the call; given right, it compiles.

#include "graph/Graph.h"
#include "paths/NamedCalls.h"
#include "paths/Paths.h"

int main() {
    const varnel::Graph g(varnel::quiet, {{0, 1}}, true);
    int edges = 0;
#ifdef WRONG_IDS
    auto observer = varnel::observe(varnel::onTreeEdge([&](int /*va*/) { ++edges; }));
#else
    auto observer = varnel::observe(varnel::onTreeEdge([&](int /*va*/, int /*vb*/) { ++edges; }));
#endif
    const varnel::Paths found(g, 0, varnel::SearchKind::depthFirst, observer);
    return found.reaches(1) && edges == 1 ? 0 : 1;
}
