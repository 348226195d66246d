// What a search of the whole graph finds, in one call: a cycle, a
// topological order, the strongly connected parts and the connected parts,
// at the edges of their range (no vertices, one, loops the graph refuses, a
// graph in parts), on graphs whose answers are worked out by hand, and
// deeper than any call stack.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "graph/Graph.h"
#include "paths/CompressedLists.h"
#include "paths/ConnectedParts.h"
#include "paths/FindCycle.h"
#include "paths/StronglyConnectedParts.h"
#include "paths/TopologicalOrder.h"

using varnel::connectedParts;
using varnel::EdgeOutcome;
using varnel::findCycle;
using varnel::Graph;
using varnel::Neighbours;
using varnel::quiet;
using varnel::stronglyConnectedParts;
using varnel::topologicalOrder;
using varnel::VertexParts;

namespace {

using Ids = std::vector<int>;
using Edges = std::vector<std::pair<int, int>>;

Graph graphOf(int n, bool directed, const Edges& edges) {
    Graph g(quiet, n, directed);
    for (const auto& [va, vb] : edges) g.insertEdge(va, vb);
    return g;
}

// Each call's answer as one line, so that a table can hold them all.
std::string said(const std::optional<Ids>& ids) {
    if (!ids) return "none";
    std::string text;
    for (const int v : *ids) text += std::to_string(v) + ' ';
    return text;
}
std::string said(const VertexParts& parts) {
    return std::to_string(parts.count()) + ": " + said(parts.byVertex());
}

struct DirectedCase {
    const char* name;
    int n;
    Edges edges;
    const char* cycle;
    const char* order;
    const char* strongParts;
};

// The whole-graph search takes roots in id order and lists in their order.
const DirectedCase directedCases[] = {
    {"no vertices", 0, {}, "none", "", "0: "},
    {"one vertex", 1, {}, "none", "0 ", "1: 0 "},
    {"a loop, refused", 2, {{0, 0}, {1, 1}, {0, 1}}, "none", "0 1 ", "2: 0 1 "},
    {"two vertices each way", 2, {{0, 1}, {1, 0}}, "0 1 ", "none", "1: 0 0 "},
    // 0->1, 2->3->1, 4 alone, 5->4: finishing 1 0 3 2 4 5.
    {"in parts, no cycle",
     6,
     {{0, 1}, {2, 3}, {3, 1}, {5, 4}},
     "none",
     "5 4 2 3 0 1 ",
     "6: 4 5 2 3 1 0 "},
    // {0 1} leads to {2 3 4}, {5 6 7} too; 8 alone. The first back edge is
    // 1->0; the parts' first vertices finish in the order 2, 0, 5, 8.
    {"parts leading one into another",
     9,
     {{0, 1}, {1, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 2}, {5, 4}, {5, 6}, {6, 7}, {7, 5}},
     "0 1 ",
     "none",
     "4: 2 2 3 3 3 1 1 1 0 "},
    // The cycle 1->2->3->1 lies off vertex 0's first edge, behind a finished vertex.
    {"a cycle behind a finished vertex",
     5,
     {{0, 4}, {0, 1}, {1, 2}, {2, 3}, {3, 1}, {3, 4}},
     "1 2 3 ",
     "none",
     "3: 0 1 1 1 2 "},
};

TEST(Found, DirectedGraphsTable) {
    for (const DirectedCase& c : directedCases) {
        const Graph g = graphOf(c.n, true, c.edges);
        EXPECT_EQ(said(findCycle(g)), c.cycle) << c.name;
        EXPECT_EQ(said(topologicalOrder(g)), c.order) << c.name;
        EXPECT_EQ(said(stronglyConnectedParts(g)), c.strongParts) << c.name;
    }
}

struct UndirectedCase {
    const char* name;
    int n;
    Edges edges;
    const char* cycle;
    const char* parts;
};

const UndirectedCase undirectedCases[] = {
    {"no vertices", 0, {}, "none", "0: "},
    {"one vertex", 1, {{0, 0}}, "none", "1: 0 "},
    // Each edge is in both lists: the way back to the parent is no cycle.
    {"one edge", 2, {{0, 1}}, "none", "1: 0 0 "},
    {"a tree in parts", 7, {{0, 1}, {0, 2}, {2, 3}, {2, 4}, {5, 6}}, "none", "2: 0 0 0 0 0 1 1 "},
    {"a triangle", 3, {{0, 1}, {1, 2}, {2, 0}}, "0 1 2 ", "1: 0 0 0 "},
    // 0's list: 1, 5. The walk 0 1 2 3 4 meets 1 again.
    {"a cycle off the root",
     7,
     {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {4, 5}, {5, 0}},
     "1 2 3 4 ",
     "2: 0 0 0 0 0 0 1 "},
    // Parts numbered by their lowest vertex, not by where their edges came in.
    {"parts named by their lowest vertex", 6, {{5, 4}, {3, 1}, {2, 0}}, "none", "3: 0 1 0 1 2 2 "},
};

TEST(Found, UndirectedGraphsTable) {
    for (const UndirectedCase& c : undirectedCases) {
        const Graph g = graphOf(c.n, false, c.edges);
        EXPECT_EQ(said(findCycle(g)), c.cycle) << c.name;
        EXPECT_EQ(said(connectedParts(g)), c.parts) << c.name;
    }
}

TEST(Found, LoopsAreRefusedByTheGraphAndCloseNoCycle) {
    Graph g(quiet, 2, true);
    EXPECT_EQ(g.insertEdge(1, 1), EdgeOutcome::selfLoop);
    EXPECT_EQ(g.insertEdge(1, 0), EdgeOutcome::added);
    EXPECT_EQ(g.insertEdge(1, 0), EdgeOutcome::duplicate);
    EXPECT_FALSE(findCycle(g));
    EXPECT_EQ(topologicalOrder(g), (Ids{1, 0}));
}

TEST(Found, EachCallRefusesTheKindOfGraphItIsNotFor) {
    const Graph directed = graphOf(3, true, {{0, 1}});
    const Graph undirected = graphOf(3, false, {{0, 1}});
    EXPECT_THROW(topologicalOrder(undirected), std::invalid_argument);
    EXPECT_THROW(stronglyConnectedParts(undirected), std::invalid_argument);
    EXPECT_THROW(connectedParts(directed), std::invalid_argument);
    // A cycle is found in both.
    EXPECT_NO_THROW(findCycle(directed));
    EXPECT_NO_THROW(findCycle(undirected));
}

TEST(Found, AChainDeeperThanAnyCallStack) {
    constexpr int n = 1000000;
    Graph g(quiet, n, true);
    for (int v = 0; v + 1 < n; ++v) g.insertEdge(v, v + 1);
    const std::optional<Ids> order = topologicalOrder(g);
    ASSERT_TRUE(order);
    for (int v = 0; v < n; ++v) ASSERT_EQ((*order)[v], v);
    EXPECT_EQ(stronglyConnectedParts(g).partOf(n - 1), n - 1);

    // Closed into one cycle: every vertex in it, and in one part.
    g.insertEdge(n - 1, 0);
    const std::optional<Ids> cycle = findCycle(g);
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->size(), static_cast<std::size_t>(n));
    EXPECT_EQ(cycle->back(), n - 1);
    EXPECT_FALSE(topologicalOrder(g));
    EXPECT_EQ(stronglyConnectedParts(g).count(), 1);
}

// The order and the strong parts search a copy of the lists: each list, in
// order, however its cells lie: runs of a list grown pair by pair (the pairs
// taken by turns, so that no two runs of a list stand side by side), a long
// list with its index, lists laid out at once, and those grown after.
template <typename Offset>
void expectCopied(const Graph& g, const char* how) {
    const varnel::detail::CompressedLists<Offset> lists(g, varnel::detail::cellRoom(g));
    ASSERT_EQ(lists.vertexCount(), g.vertexCount()) << how;
    for (int v = 0; v < g.vertexCount(); ++v) {
        const Neighbours list = g.neighbours(v);
        EXPECT_EQ(Ids(lists.begin(v), lists.end(v)), Ids(list.begin(), list.end()))
            << how << ", vertex " << v << ", " << sizeof(Offset) << "-byte offsets";
    }
}

TEST(CompressedLists, HoldEveryListInOrderHoweverItsCellsLie) {
    constexpr int n = 400;
    // Vertex 0 gets 300 ids, vertex 1 40, vertex 2 one, vertex 3 none.
    std::vector<int> pairs;
    for (int i = 0; i < 300; ++i) {
        pairs.insert(pairs.end(), {0, n - 1 - i});
        if (i < 40) pairs.insert(pairs.end(), {1, (7 * i) % n});
        if (i == 5) pairs.insert(pairs.end(), {2, 0});
        pairs.insert(pairs.end(), {0, n - 1 - i});  // a repeat, stored once
    }
    const int count = static_cast<int>(pairs.size() / 2);
    Graph pairByPair(quiet, n, true);
    for (std::size_t i = 0; i < pairs.size(); i += 2) pairByPair.insertEdge(pairs[i], pairs[i + 1]);
    const Graph laidOut(quiet, n, count, pairs.data(), true);
    Graph grownAfter(quiet, n, count, pairs.data(), true);
    for (int v = 4; v < 40; ++v) grownAfter.insertEdge(1, v);
    const std::pair<const Graph*, const char*> graphs[] = {
        {&pairByPair, "pair by pair"}, {&laidOut, "laid out"}, {&grownAfter, "grown after"}};
    for (const auto& [g, how] : graphs) {
        expectCopied<std::uint32_t>(*g, how);
        expectCopied<std::size_t>(*g, how);
    }
}

// The console's addAdj appends a cell that the edge count leaves out: the
// order and the parts still read every list whole, the graph moved or not.
TEST(Found, ListsAppendedByAddAdjAreReadWhole) {
    const auto build = [](bool closed) {
        Graph g(quiet, 4, true);
        for (const auto& [va, vb] : Edges{{0, 1}, {1, 2}, {2, 3}, {0, 3}}) g.addAdj(va, vb);
        g.insertEdge(1, 3);
        if (closed) g.addAdj(3, 1);
        return g;
    };
    const Graph open = build(false);
    EXPECT_EQ(open.edgeCount(), 1);
    EXPECT_EQ(said(topologicalOrder(open)), "0 1 2 3 ");
    EXPECT_EQ(said(stronglyConnectedParts(open)), "4: 0 1 2 3 ");
    Graph source = build(true);
    const Graph closed(std::move(source));
    EXPECT_EQ(said(topologicalOrder(closed)), "none");
    EXPECT_EQ(said(stronglyConnectedParts(closed)), "2: 0 1 1 1 ");
}

TEST(VertexPartsTest, AnswersOutOfRangeWithNoPartAndListsEachPartsMembers) {
    const VertexParts parts = connectedParts(graphOf(6, false, {{5, 4}, {3, 1}, {2, 0}}));
    EXPECT_EQ(parts.vertexCount(), 6);
    for (const int v : {-1, 6}) EXPECT_EQ(parts.partOf(v), -1) << v;
    EXPECT_EQ(parts.members(), (std::vector<Ids>{{0, 2}, {1, 3}, {4, 5}}));
    const VertexParts none;
    EXPECT_EQ(none.count(), 0);
    EXPECT_TRUE(none.members().empty());
}

}  // namespace
