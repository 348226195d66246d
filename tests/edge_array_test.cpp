// The edge-array constructor lays lists out at once; whatever it writes and
// builds must equal adding the same pairs one by one.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CoutCapture.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Node;
using varnel::Paths;
using varnel::quiet;

namespace {

// count random pairs over ids -2 .. n+1: out of range, self-loops, and with
// repeatChance a copy (or, reversed, the mirror) of an earlier pair.
std::vector<int> randomPairs(std::mt19937& random, int n, int count, double repeatChance) {
    std::uniform_int_distribution<int> id(-2, n + 1);
    std::bernoulli_distribution repeat(repeatChance);
    std::vector<int> edges;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && repeat(random)) {
            const std::size_t earlier = 2 * (random() % static_cast<unsigned>(i));
            const bool mirrored = random() % 2 == 0;
            edges.push_back(edges[earlier + (mirrored ? 1 : 0)]);
            edges.push_back(edges[earlier + (mirrored ? 0 : 1)]);
        } else {
            edges.push_back(id(random));
            edges.push_back(id(random));
        }
    }
    return edges;
}

// Whether every list of g holds each id at most once.
bool listsHoldNoRepeats(const Graph& g) {
    CoutCapture quiet;
    for (int v = 0; v < g.vertexCount(); ++v) {
        std::set<int> seen;
        for (const Node* cell = g.getAdjVertices(v); cell != nullptr; cell = cell->next) {
            if (!seen.insert(cell->id).second) return false;
        }
    }
    return true;
}

// Everything observable of g: counts, degrees, the listing and both searches.
std::string stateOf(const Graph& g, int root) {
    EXPECT_TRUE(listsHoldNoRepeats(g));
    CoutCapture capture;
    std::string state = "edges " + std::to_string(g.edgeCount()) + "\ndegrees";
    for (int v = 0; v < g.vertexCount(); ++v) state += ' ' + std::to_string(g.degree(v));
    g.printAdj();
    if (root < g.vertexCount()) {
        const Paths depthFirst(&g, root, false);
        const Paths breadthFirst(&g, root, true);
    }
    return state + '\n' + capture.take();
}

// Builds n vertices from first both ways, then adds more to both; what each
// writes and holds must stay the same.
void expectBothWaysAlike(int n, const std::vector<int>& first, const std::vector<int>& more,
                         bool isDirected, int root) {
    const int count = static_cast<int>(first.size() / 2);
    CoutCapture capture;
    Graph laidOut(n, count, first.data(), isDirected);
    const std::string laidOutWrote = capture.take();
    Graph pairByPair(n, isDirected);
    for (int i = 0; i < count; ++i) pairByPair.addEdge(first[2 * i], first[2 * i + 1]);
    ASSERT_EQ(laidOutWrote, capture.take());
    ASSERT_EQ(stateOf(laidOut, root), stateOf(pairByPair, root));

    // Both keep growing one edge at a time, also into a laid-out list.
    for (std::size_t i = 0; i < more.size(); i += 2) {
        laidOut.addEdge(more[i], more[i + 1]);
        const std::string laidOutAdded = capture.take();
        pairByPair.addEdge(more[i], more[i + 1]);
        ASSERT_EQ(laidOutAdded, capture.take());
    }
    ASSERT_EQ(stateOf(laidOut, root), stateOf(pairByPair, root));
}

TEST(EdgeArray, BuildsWhatPairByPairBuilds) {
    std::mt19937 random(11);
    for (int round = 0; round < 400; ++round) {
        const int n = static_cast<int>(random() % 30);
        // From far fewer pairs than vertices to several per vertex.
        const int count = static_cast<int>(random() % (4 * n + 3));
        const double repeatChance = (random() % 3) * 0.25;
        const bool isDirected = random() % 2 == 0;
        const std::vector<int> first = randomPairs(random, n, count, repeatChance);
        const std::vector<int> more = randomPairs(random, n, static_cast<int>(random() % 12), 0.3);
        const int root = n == 0 ? 0 : static_cast<int>(random() % n);
        SCOPED_TRACE("round " + std::to_string(round));
        expectBothWaysAlike(n, first, more, isDirected, root);
    }
}

// Pairs from one hub to random targets among the first span of n vertices,
// with repeats among them.
std::vector<int> hubPairs(std::mt19937& random, int hub, int span, int count) {
    std::uniform_int_distribution<int> target(0, span - 1);
    std::vector<int> edges;
    for (int i = 0; i < count; ++i) edges.insert(edges.end(), {hub, target(random)});
    return edges;
}

// Lists long enough to be indexed, laid out and then grown, or grown one pair
// at a time past the index's threshold, with repeats found in them. Over a
// few hundred vertices the index is a bitmap; over thousands, a table, which
// grows and may turn into a bitmap.
TEST(EdgeArray, BuildsWhatPairByPairBuildsWithLongLists) {
    std::mt19937 random(12);
    for (int round = 0; round < 60; ++round) {
        const int n = round % 3 == 0 ? 9000 + static_cast<int>(random() % 12000)
                                     : 150 + static_cast<int>(random() % 250);
        const bool isDirected = random() % 2 == 0;
        const int hub = static_cast<int>(random() % n);
        std::vector<int> first = randomPairs(random, n, static_cast<int>(random() % (2 * n)), 0.2);
        const int span = std::min(n, 140 + static_cast<int>(random() % 300));
        const std::vector<int> spokes =
            hubPairs(random, hub, span, static_cast<int>(random() % 400));
        first.insert(
            first.begin() + static_cast<std::ptrdiff_t>(random() % (first.size() + 1) / 2 * 2),
            spokes.begin(), spokes.end());
        std::vector<int> more = hubPairs(random, hub, span, static_cast<int>(random() % 300));
        const std::vector<int> others = randomPairs(random, n, 20, 0.3);
        more.insert(more.end(), others.begin(), others.end());
        SCOPED_TRACE("round " + std::to_string(round));
        expectBothWaysAlike(n, first, more, isDirected, hub);
    }
}

}  // namespace
