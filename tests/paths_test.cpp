/*
 * Compares the printed trace of depth-first and breadth-first searches character for character,
 * and reads back which vertices were reached, from where and how far. Most tests build a graph
 * first and open their own capture afterwards, so that it holds only what the search and the
 * queries print. Each take() hands over the text gathered since the last one, which makes the
 * order of calls part of every expectation. Randomly built graphs are checked against a plain
 * recursive search, and the largest ones check storage limits and stack depth.
 */
#include "paths/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoutCapture.h"
#include "NullSink.h"
#include "graph/Graph.h"

using varnel::Graph;
using varnel::Paths;
using varnel::quiet;
using varnel::SearchKind;

namespace {

struct Edge {
    int va;
    int vb;
};

// A graph of n vertices built from the given edges without a sound.
std::unique_ptr<Graph> quietGraph(int n, const std::vector<Edge>& edges) {
    // Declared before the graph, so it is already capturing when the constructor and addEdge run,
    // and it ends with the function.
    CoutCapture quiet;
    auto graph = std::make_unique<Graph>(n, true);
    for (const Edge& e : edges) graph->addEdge(e.va, e.vb);
    return graph;
}

// A -1 stands both for the root and for a vertex never reached, so tests that must tell them apart
// also ask hasPathTo. Keep n within the graph's vertex count: a query past it prints a line of its
// own into the running capture.
std::vector<int> predecessorsOf(const Paths& p, int n) {
    std::vector<int> from;
    for (int v = 0; v < n; ++v) from.push_back(p.getFromVertex(v));
    return from;
}

std::vector<int> distancesOf(const Paths& p, int n) {
    std::vector<int> distance;
    for (int v = 0; v < n; ++v) distance.push_back(p.getDistanceTo(v));
    return distance;
}

// Vertex 3 can be reached through 1 or through 2. Since 1 comes first in the list of 0, both
// searches record 1 as the predecessor of 3.
const std::vector<Edge> diamond = {{0, 1}, {0, 2}, {1, 3}, {2, 3}};

TEST(Paths, DepthFirstTraceAndPredecessors) {
    const auto g = quietGraph(4, diamond);
    CoutCapture capture;
    const Paths p(g.get(), 0, false);
    // A "setting fromVertex" line appears only once everything below that vertex is done, hence 3
    // before 1. Vertex 2 still lists 3, but gets no such line for it because 3 was already
    // visited.
    EXPECT_EQ(capture.take(),
              "getAdjVertices() find vertices adjacent to 0: 1, 2, \n"
              "getAdjVertices() find vertices adjacent to 1: 3, \n"
              "getAdjVertices() find vertices adjacent to 3: \n"
              "dfs() setting fromVertex for 3 to 1\n"
              "dfs() setting fromVertex for 1 to 0\n"
              "getAdjVertices() find vertices adjacent to 2: 3, \n"
              "dfs() setting fromVertex for 2 to 0\n");
    for (int v = 0; v < 4; ++v) EXPECT_TRUE(p.hasPathTo(v)) << v;
    EXPECT_EQ(predecessorsOf(p, 4), (std::vector<int>{-1, 0, 0, 1}));
    // A depth-first search records no distances, not even 0 for its root.
    EXPECT_EQ(distancesOf(p, 4), (std::vector<int>{-1, -1, -1, -1}));
}

TEST(Paths, BreadthFirstTraceDistancesAndPredecessors) {
    const auto g = quietGraph(4, diamond);
    CoutCapture capture;
    const Paths p(g.get(), 0, true);
    // Distances are printed on discovery, not on dequeue, and the root's 0 has no line. When 2
    // meets 3 again, nothing is printed and the distance stays 2.
    EXPECT_EQ(capture.take(),
              "Enqueue 0\n"
              "Dequeue  0\n"
              "getAdjVertices() find vertices adjacent to 0: 1, 2, \n"
              "bfs(): Distance to 1 = 1\n"
              "bfs(): Distance to 2 = 1\n"
              "Dequeue  1\n"
              "getAdjVertices() find vertices adjacent to 1: 3, \n"
              "bfs(): Distance to 3 = 2\n"
              "Dequeue  2\n"
              "getAdjVertices() find vertices adjacent to 2: 3, \n"
              "Dequeue  3\n"
              "getAdjVertices() find vertices adjacent to 3: \n");
    EXPECT_EQ(predecessorsOf(p, 4), (std::vector<int>{-1, 0, 0, 1}));
    EXPECT_EQ(distancesOf(p, 4), (std::vector<int>{0, 1, 1, 2}));
}

// Depth-first goes down through 1 and finds 2 there before the edge 0 to 2 gets its turn;
// breadth-first takes 2 straight from the list of 0.
TEST(Paths, DepthFirstAndBreadthFirstDifferOnAShortcut) {
    const auto g = quietGraph(3, {{0, 1}, {1, 2}, {0, 2}});
    CoutCapture quiet;
    EXPECT_EQ(Paths(g.get(), 0, false).getFromVertex(2), 1);
    EXPECT_EQ(Paths(g.get(), 0, true).getFromVertex(2), 0);
}

TEST(Paths, RootWithAnEmptyListReachesOnlyItself) {
    const auto g = quietGraph(3, {{0, 1}});
    CoutCapture capture;
    const Paths depthFirst(g.get(), 2, false);
    EXPECT_EQ(capture.take(), "getAdjVertices() find vertices adjacent to 2: \n");
    const Paths breadthFirst(g.get(), 2, true);
    EXPECT_EQ(capture.take(),
              "Enqueue 2\nDequeue  2\ngetAdjVertices() find vertices adjacent to 2: \n");

    for (const Paths* p : {&depthFirst, &breadthFirst}) {
        EXPECT_TRUE(p->hasPathTo(2));
        EXPECT_FALSE(p->hasPathTo(0));
        EXPECT_FALSE(p->hasPathTo(1));
        EXPECT_EQ(predecessorsOf(*p, 3), (std::vector<int>{-1, -1, -1}));
    }
    EXPECT_EQ(distancesOf(breadthFirst, 3), (std::vector<int>{-1, -1, 0}));
}

TEST(Paths, CycleIsSearchedOnce) {
    const auto g = quietGraph(3, {{0, 1}, {1, 0}});
    CoutCapture capture;
    const Paths p(g.get(), 0, false);
    // The list of 1 names 0, but 0 is already visited, so no predecessor is set for it and the
    // root keeps -1.
    EXPECT_EQ(capture.take(),
              "getAdjVertices() find vertices adjacent to 0: 1, \n"
              "getAdjVertices() find vertices adjacent to 1: 0, \n"
              "dfs() setting fromVertex for 1 to 0\n");
    EXPECT_EQ(predecessorsOf(p, 3), (std::vector<int>{-1, 0, -1}));
    EXPECT_FALSE(p.hasPathTo(2));
}

// One constructor call that must fail, with the exact line it prints before the exception leaves.
struct BadRoot {
    int vertexCount;
    int root;
    const char* line;
};

class BadRootTest : public ::testing::TestWithParam<BadRoot> {};

TEST_P(BadRootTest, IsReportedAndRaised) {
    const BadRoot& c = GetParam();
    const auto g = quietGraph(c.vertexCount, {});
    for (const bool breadthFirst : {false, true}) {
        CoutCapture capture;
        try {
            Paths p(g.get(), c.root, breadthFirst);
            FAIL() << "no error raised";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Paths constructor: root vertex is out of range. Abort.");
        }
        EXPECT_EQ(capture.take(), c.line);
    }
}

// The upper bound printed is the vertex count minus one. For the empty graph that gives "0, -1", a
// range no root can meet, so even root 0 is refused.
INSTANTIATE_TEST_SUITE_P(
    Paths, BadRootTest,
    ::testing::Values(
        BadRoot{3, 3, "Paths constructor: vertex 3 is out of bounds 0, 2. Abort.\n"},
        BadRoot{3, -1, "Paths constructor: vertex -1 is out of bounds 0, 2. Abort.\n"},
        BadRoot{0, 0, "Paths constructor: vertex 0 is out of bounds 0, -1. Abort.\n"}));

TEST(Paths, QueriesOutOfRangeAreReported) {
    const auto g = quietGraph(2, {{0, 1}});
    CoutCapture capture;
    const Paths p(g.get(), 0, true);
    capture.take();

    // A query out of range does not throw: it prints a line and returns the same false or -1 as
    // for an unreached vertex.
    EXPECT_FALSE(p.hasPathTo(2));
    EXPECT_EQ(p.getFromVertex(-1), -1);
    EXPECT_EQ(p.getDistanceTo(7), -1);
    EXPECT_EQ(capture.take(),
              "hasPathTo(): vertex 2 is out of bounds 0, 1. Abort.\n"
              "fromVertex(): vertex -1 is out of bounds 0, 1. Abort.\n"
              "getDistanceTo(): vertex 7 is out of bounds 0, 1. Abort.\n");
}

// Unlike the constructor, dfs() and bfs() called directly report a bad root with a line alone and
// raise nothing.
TEST(Paths, DirectSearchesCheckTheirRoot) {
    const auto g = quietGraph(2, {{0, 1}});
    CoutCapture capture;
    Paths p(g.get(), 0, false);
    capture.take();
    p.dfs(g.get(), 2);
    p.bfs(g.get(), -1);
    EXPECT_EQ(capture.take(),
              "dfs(): vertex 2 is out of bounds 0, 1. Abort.\n"
              "bfs(): vertex -1 is out of bounds 0, 1. Abort.\n");
}

TEST(Paths, DirectSearchesRefuseAGraphLargerThanTheirArrays) {
    // The answers of p are sized for this graph's two vertices, so a search of the larger one
    // would index past them. The bound printed is 2, not 1, because the line speaks of a vertex
    // count rather than an id.
    const auto small = quietGraph(2, {});
    std::vector<Edge> chain;
    for (int v = 0; v + 1 < 100000; ++v) chain.push_back({v, v + 1});
    const auto big = quietGraph(100000, chain);
    CoutCapture capture;
    Paths p(small.get(), 0, false);
    capture.take();
    // A root past the arrays too: the graph is what the line names.
    for (const int root : {0, 5}) {
        p.dfs(big.get(), root);
        p.bfs(big.get(), root);
        EXPECT_EQ(capture.take(),
                  "dfs(): vertex count 100000 is out of bounds 0, 2. Abort.\n"
                  "bfs(): vertex count 100000 is out of bounds 0, 2. Abort.\n")
            << root;
    }
    // The refused searches left the answers of the first search untouched.
    EXPECT_EQ(predecessorsOf(p, 2), (std::vector<int>{-1, -1}));
    EXPECT_FALSE(p.hasPathTo(1));
}

TEST(Paths, DirectSearchOfTheSameGraphAddsToTheAnswers) {
    const auto g = quietGraph(3, {{1, 2}});
    CoutCapture capture;
    Paths p(g.get(), 0, false);
    // The first trace line comes from the constructor's search from 0, the rest from this call.
    // What either search reached stays reached.
    p.dfs(g.get(), 1);
    EXPECT_EQ(capture.take(),
              "getAdjVertices() find vertices adjacent to 0: \n"
              "getAdjVertices() find vertices adjacent to 1: 2, \n"
              "getAdjVertices() find vertices adjacent to 2: \n"
              "dfs() setting fromVertex for 2 to 1\n");
    EXPECT_EQ(predecessorsOf(p, 3), (std::vector<int>{-1, -1, 1}));
    EXPECT_TRUE(p.hasPathTo(2));

    // A search from 2, reached from 1 before, leaves its predecessor as it was.
    p.dfs(g.get(), 2);
    // The root's list is read again although 2 was already reached.
    EXPECT_EQ(capture.take(), "getAdjVertices() find vertices adjacent to 2: \n");
    EXPECT_EQ(predecessorsOf(p, 3), (std::vector<int>{-1, -1, 1}));
}

// The recursive search as the trace describes it, writing the lines it expects.
void recursiveDfs(const std::vector<std::vector<int>>& lists, int vid, std::vector<bool>& visited,
                  std::ostream& out) {
    // Marked before its list is walked, so a cycle leading back here stops.
    visited[vid] = true;
    out << "getAdjVertices() find vertices adjacent to " << vid << ": ";
    for (int w : lists[vid]) out << w << ", ";
    out << '\n';
    for (int w : lists[vid]) {
        if (visited[w]) continue;
        recursiveDfs(lists, w, visited, out);
        // Written after the call returns, which puts the deepest vertices first and leaves the
        // root without a line.
        out << "dfs() setting fromVertex for " << w << " to " << vid << '\n';
    }
}

TEST(Paths, DepthFirstTraceMatchesTheRecursiveSearch) {
    // The fixed seed gives the same graphs on every run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + static_cast<int>(random() % 12);
        std::vector<Edge> edges;
        std::vector<std::vector<int>> lists(n);
        const int pairs = static_cast<int>(random() % (3 * n));
        for (int i = 0; i < pairs; ++i) {
            const Edge e{static_cast<int>(random() % n), static_cast<int>(random() % n)};
            edges.push_back(e);
            std::vector<int>& list = lists[e.va];
            // The graph gets every pair, while the model drops self-loops and repeats and keeps
            // the order of first insertion. Pairs 0 1, 0 0, 0 1 leave just 1 in the list of 0, and
            // the traces agree only if addEdge does the same.
            if (e.va != e.vb && std::find(list.begin(), list.end(), e.vb) == list.end()) {
                list.push_back(e.vb);
            }
        }
        const auto g = quietGraph(n, edges);
        const int root = static_cast<int>(random() % n);

        std::ostringstream expected;
        std::vector<bool> visited(n, false);
        recursiveDfs(lists, root, visited, expected);

        CoutCapture capture;
        const Paths p(g.get(), root, false);
        ASSERT_EQ(capture.take(), expected.str()) << "round " << round;
    }
}

// From a hub of 15 or 31 spokes the queue ends up holding exactly 16 or 32
// vertices, a power of two, so its storage is full: looking ahead in it, 8
// and 16 places, must stop at its end (a read past it shows under the
// address sanitizer).
TEST(Paths, BreadthFirstQueueThatFillsItsStorage) {
    for (const int n : {16, 32}) {
        Graph g(quiet, n, true);
        for (int v = 1; v < n; ++v) g.insertEdge(0, v);
        const Paths p(g, 0, SearchKind::breadthFirst);
        for (int v = 1; v < n; ++v) {
            EXPECT_EQ(p.predecessor(v), 0) << n << ": " << v;
            EXPECT_EQ(p.distance(v), 1) << n << ": " << v;
        }
    }
}

// The search path is a million vertices deep, so one call frame per vertex could overflow the
// stack.
TEST(Paths, LongChainDoesNotExhaustTheStack) {
    constexpr int n = 1000000;
    std::vector<int> edges;
    for (int v = 0; v + 1 < n; ++v) {
        edges.push_back(v);
        edges.push_back(v + 1);
    }
    const NullSink discard;
    // The ids lie flat, two per edge, so the count passed is n - 1 pairs, not the length of the
    // vector.
    const Graph g(n, n - 1, edges.data(), true);
    const Paths depthFirst(&g, 0, false);
    const Paths breadthFirst(&g, 0, true);
    // On the chain each vertex has one way in: for v = 500000 the predecessor is 499999 and the
    // distance 500000.
    for (const int v : {1, n / 2, n - 1}) {
        EXPECT_TRUE(depthFirst.hasPathTo(v));
        EXPECT_EQ(depthFirst.getFromVertex(v), v - 1);
        EXPECT_EQ(breadthFirst.getDistanceTo(v), v);
    }
}

}  // namespace
