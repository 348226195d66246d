// A caller's own Node, Graph and Paths, the names graph code reaches for
// first, beside Varnel's headers: the file compiles only while Varnel's names
// stand in their own namespace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/DotDocument.h"
#include "graph/Graph.h"
#include "paths/Paths.h"
#include "paths/SearchTrace.h"

struct Node {
    std::string label;
    std::vector<int> next;
};

struct Graph {
    std::vector<Node> nodes;
};

struct Paths {
    std::vector<int> order;
};

namespace {

TEST(OwnNames, StandBesideVarnelsOwn) {
    const Graph mine{{{"a", {1}}, {"b", {}}}};
    varnel::Graph g(varnel::quiet, static_cast<int>(mine.nodes.size()), true);
    for (int v = 0; v < static_cast<int>(mine.nodes.size()); ++v) {
        for (const int w : mine.nodes[v].next) g.insertEdge(v, w);
    }
    const varnel::Paths found(g, 0, varnel::SearchKind::depthFirst);
    const Paths order{{found.predecessor(1)}};
    EXPECT_EQ(order.order, std::vector<int>{0});
}

}  // namespace
