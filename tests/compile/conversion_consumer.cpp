// A program that uses every public header as a user's build compiles it:
// through -I, with -Wconversion and -Wsign-conversion on and warnings as
// errors. Each template a user meets is instantiated, so that its body is
// compiled here too.

#include <varnel/draw/DotDocument.h>
#include <varnel/draw/DotMarks.h>
#include <varnel/graph/EdgeOutcome.h>
#include <varnel/graph/Graph.h>
#include <varnel/graph/Neighbours.h>
#include <varnel/graph/Node.h>
#include <varnel/graph/Quiet.h>
#include <varnel/graph/VertexNames.h>
#include <varnel/paths/ConnectedParts.h>
#include <varnel/paths/EveryVertex.h>
#include <varnel/paths/FindCycle.h>
#include <varnel/paths/NamedCalls.h>
#include <varnel/paths/Paths.h>
#include <varnel/paths/SearchControl.h>
#include <varnel/paths/SearchKind.h>
#include <varnel/paths/SearchObserver.h>
#include <varnel/paths/SearchTrace.h>
#include <varnel/paths/StronglyConnectedParts.h>
#include <varnel/paths/TopologicalOrder.h>
#include <varnel/paths/UndirectedSearch.h>
#include <varnel/paths/VertexParts.h>

#include <cstddef>
#include <utility>
#include <vector>

struct EveryCall {
    std::size_t heard = 0;
    void startVertex(int /*root*/) { ++heard; }
    void discoverVertex(int /*v*/, int /*from*/) { ++heard; }
    void examineVertex(int /*v*/) { ++heard; }
    void treeEdge(int /*va*/, int /*vb*/) { ++heard; }
    void nonTreeEdge(int /*va*/, int /*vb*/) { ++heard; }
    varnel::SearchControl backEdge(int /*va*/, int /*vb*/) {
        return varnel::SearchControl::proceed;
    }
    void forwardOrCrossEdge(int /*va*/, int /*vb*/) { ++heard; }
    void grayTargetEdge(int /*va*/, int /*vb*/) { ++heard; }
    void blackTargetEdge(int /*va*/, int /*vb*/) { ++heard; }
    void finishVertex(int /*v*/, int /*from*/) { ++heard; }
    void dequeueVertex(int /*v*/) { ++heard; }
    void setDistance(int /*v*/, int /*distance*/) { ++heard; }
};

int main() {
    varnel::VertexNames names;
    const std::vector<std::pair<int, int>> pairs = {{names.idOf("a"), names.idOf("b")}};
    varnel::Graph g(varnel::quiet, pairs, false);
    g.addVertex();
    g.insertEdge(1, 2);
    std::size_t total = 0;
    for (const int w : g.neighbours(1)) total += static_cast<std::size_t>(w);
    EveryCall observer;
    for (const varnel::SearchKind kind :
         {varnel::SearchKind::depthFirst, varnel::SearchKind::breadthFirst}) {
        const varnel::Paths one(g, 0, kind, observer);
        const varnel::Paths some(g, {0, 2}, kind, observer);
        const varnel::Paths all(g, varnel::everyVertex, kind, observer);
        total += one.pathTo(2).size() + some.pathTo(1).size() + all.pathTo(0).size();
    }
    const varnel::Paths undirected = varnel::undirectedDepthFirst(g, varnel::everyVertex, observer);
    total += undirected.pathTo(2).size() + observer.heard;
    const auto named = varnel::observe(
        varnel::onForwardEdge([&](int va, int vb) { total += static_cast<std::size_t>(va + vb); }));
    total += static_cast<std::size_t>(
        varnel::Paths(g, varnel::everyVertex, varnel::SearchKind::depthFirst, named).finishTime(0));
    total += findCycle(g).has_value() ? 1U : 0U;
    total += static_cast<std::size_t>(varnel::connectedParts(g).count());
    return total > 0 ? 0 : 1;
}
