// A graph that grows: vertices added one at a time, past the room the graph
// had and past the ids its long lists were made for; a graph whose count
// its pairs set; names given ids.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "graph/Graph.h"
#include "graph/VertexNames.h"
#include "paths/Paths.h"

using varnel::EdgeOutcome;
using varnel::Graph;
using varnel::quiet;

namespace {

std::vector<int> listOf(const Graph& g, int v) {
    const varnel::Neighbours list = g.neighbours(v);
    return std::vector<int>(list.begin(), list.end());
}

// A graph grown by addVertex between edges, against lists kept beside it:
// each outcome, each list, the counts.
TEST(Growth, AGraphGrownBetweenEdgesKeepsEveryListAndRefusal) {
    for (const bool directed : {true, false}) {
        std::mt19937 random(20270103);
        Graph g(quiet, 3, directed);
        std::vector<std::vector<int>> lists(3);
        int edges = 0;
        for (int step = 0; step < 6000; ++step) {
            if (random() % 4 == 0) {
                ASSERT_EQ(g.addVertex(), static_cast<int>(lists.size()));
                lists.emplace_back();
                continue;
            }
            const int n = static_cast<int>(lists.size());
            // Vertex 0 gets a long list, whose set of ids must cover the new ones.
            const int va =
                random() % 3 == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n + 1));
            const int vb = static_cast<int>(random() % static_cast<unsigned>(n + 1));
            EdgeOutcome expected = EdgeOutcome::added;
            if (va >= n || vb >= n) {
                expected = EdgeOutcome::outOfRange;
            } else if (va == vb) {
                expected = EdgeOutcome::selfLoop;
            } else {
                ++edges;
                bool stored = false;
                for (const auto& [from, to] : {std::pair{va, vb}, {vb, va}}) {
                    if (!directed || from == va) {
                        std::vector<int>& list = lists[static_cast<std::size_t>(from)];
                        if (std::find(list.begin(), list.end(), to) == list.end()) {
                            list.push_back(to);
                            stored = true;
                        }
                    }
                }
                if (!stored) expected = EdgeOutcome::duplicate;
            }
            ASSERT_EQ(g.insertEdge(va, vb), expected) << step;
        }
        ASSERT_EQ(g.vertexCount(), static_cast<int>(lists.size()));
        ASSERT_GT(lists[0].size(), 200U);
        EXPECT_EQ(g.edgeCount(), edges);
        for (int v = 0; v < g.vertexCount(); ++v) {
            EXPECT_EQ(listOf(g, v), lists[static_cast<std::size_t>(v)]) << v;
        }
    }
}

TEST(Growth, AddedVerticesAreSearchedAndMovedWithTheGraph) {
    Graph g(quiet, 0, true);
    for (int v = 0; v < 40; ++v) EXPECT_EQ(g.addVertex(), v);
    for (int v = 0; v + 1 < 40; ++v) g.insertEdge(v, v + 1);
    Graph moved(std::move(g));
    EXPECT_EQ(moved.addVertex(), 40);
    moved.insertEdge(39, 40);
    EXPECT_EQ(varnel::Paths(moved, 0, varnel::SearchKind::breadthFirst).distance(40), 40);
    // NOLINTNEXTLINE(bugprone-use-after-move): a moved-from graph grows from nothing.
    EXPECT_EQ(g.addVertex(), 0);
    EXPECT_EQ(g.vertexCount(), 1);
}

// What either move leaves grows from nothing as a new graph would: its own
// vertices, its own edges, and searches of them, the taker untouched.
TEST(Growth, AGraphMovedFromGrowsAgainAsANewOne) {
    for (const bool byAssignment : {false, true}) {
        Graph source(quiet, 0, true);
        for (int v = 0; v < 20; ++v) source.addVertex();
        for (int v = 0; v + 1 < 20; ++v) source.insertEdge(v, v + 1);
        Graph taker(quiet, 3, false);
        if (byAssignment) {
            taker = std::move(source);
        } else {
            Graph constructed(std::move(source));
            taker = std::move(constructed);
        }
        const std::string what = byAssignment ? "assigned" : "constructed";
        // NOLINTBEGIN(bugprone-use-after-move): a moved-from graph grows from nothing.
        for (int v = 0; v < 30; ++v) ASSERT_EQ(source.addVertex(), v) << what;
        for (int v = 29; v > 0; --v) {
            ASSERT_EQ(source.insertEdge(v, v - 1), EdgeOutcome::added) << what;
        }
        EXPECT_EQ(source.insertEdge(5, 4), EdgeOutcome::duplicate) << what;
        EXPECT_EQ(source.edgeCount(), 30) << what;  // the duplicate counted too
        EXPECT_EQ(listOf(source, 29), std::vector<int>{28}) << what;
        EXPECT_EQ(varnel::Paths(source, 29, varnel::SearchKind::breadthFirst).distance(0), 29)
            << what;
        // NOLINTEND(bugprone-use-after-move)
        EXPECT_EQ(taker.vertexCount(), 20) << what;
        EXPECT_EQ(taker.edgeCount(), 19) << what;
        EXPECT_EQ(listOf(taker, 0), std::vector<int>{1}) << what;
        EXPECT_TRUE(listOf(taker, 19).empty()) << what;
    }
}

// Each graph made from pairs, with its vertex count and lists.
TEST(Growth, PairsSetTheVertexCountByTheirLargestId) {
    const std::vector<std::pair<int, int>> none;
    const std::vector<std::tuple<long long, long long>> wide = {{0, 2}, {2, -1}, {LLONG_MAX, 1}};
    const std::vector<std::array<unsigned, 2>> unsignedIds = {{1, 0}, {4294967295U, 0}};
    const struct {
        const char* name;
        Graph g;
        int vertexCount;
        int edgeCount;
        std::vector<int> firstList;
    } cases[] = {
        {"no pairs", Graph(quiet, none, true), 0, 0, {}},
        {"braces", Graph(quiet, {{0, 3}, {0, 1}, {0, 3}}, true), 4, 3, {3, 1}},
        {"a loop names its vertex", Graph(quiet, {{2, 2}}, true), 3, 0, {}},
        {"undirected", Graph(quiet, {{1, 0}}, false), 2, 1, {1}},
        {"wide ids, too large or negative ones refused", Graph(quiet, wide, true), 3, 1, {2}},
        {"unsigned ids", Graph(quiet, unsignedIds, true), 2, 1, {}},
        {"an id no count holds, last", Graph(quiet, {{0, INT_MAX}}, true), 1, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.g.vertexCount(), c.vertexCount) << c.name;
        EXPECT_EQ(c.g.edgeCount(), c.edgeCount) << c.name;
        if (c.vertexCount > 0) {
            EXPECT_EQ(listOf(c.g, 0), c.firstList) << c.name;
        }
    }
    // An id of the largest int cannot be counted.
    const Graph huge(quiet, std::vector<std::pair<int, int>>{{INT_MAX, 0}, {7, 3}}, true);
    EXPECT_EQ(huge.vertexCount(), 8);
    EXPECT_EQ(huge.edgeCount(), 1);
}

// AddressSanitizer's allocator refuses blocks as large as the largest count's lists.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
constexpr bool addressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool addressSanitizer = false;
#endif

TEST(Growth, AGraphOfTheLargestCountIsMadeFromPairsAndCannotGrow) {
    if (addressSanitizer) GTEST_SKIP() << "AddressSanitizer cannot reserve the lists";
    // Reserved without being committed where the system allows it (POSIX);
    // elsewhere the reservation itself is refused.
    try {
        const std::vector<std::pair<int, int>> largest = {{INT_MAX, 0}, {INT_MAX - 1, INT_MAX - 1}};
        const Graph widest(quiet, largest, true);
        EXPECT_EQ(widest.vertexCount(), INT_MAX);
        EXPECT_EQ(widest.edgeCount(), 0);
    } catch (const std::bad_alloc&) {
        GTEST_SKIP() << "this system cannot reserve lists for the largest count";
    }
    Graph g(quiet, INT_MAX, true);
    EXPECT_THROW(g.addVertex(), std::length_error);
    EXPECT_EQ(g.vertexCount(), INT_MAX);
}

TEST(Names, EachNewNameGetsTheNextIdAndKeepsIt) {
    varnel::VertexNames names;
    EXPECT_EQ(names.find("home"), -1);
    EXPECT_EQ(names.idOf("home"), 0);
    EXPECT_EQ(names.idOf("shop"), 1);
    EXPECT_EQ(names.idOf("home"), 0);
    EXPECT_EQ(names.idOf(""), 2);
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(names.find("shop"), 1);
    EXPECT_EQ(names.nameOf(1), "shop");
    EXPECT_EQ(names.nameOf(2), "");
    for (const int id : {-1, 3}) {
        try {
            names.nameOf(id);
            ADD_FAILURE() << id;
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()),
                      "VertexNames: id " + std::to_string(id) + " is out of bounds 0, 2");
        }
    }
}

// Names past every count a short or an unsigned short holds keep their ids.
TEST(Names, ManyNamesEachKeepTheirId) {
    varnel::VertexNames names;
    constexpr int count = 70000;
    for (int id = 0; id < count; ++id) ASSERT_EQ(names.idOf("v" + std::to_string(id)), id);
    EXPECT_EQ(names.size(), count);
    for (const int id : {0, 32767, 32768, 65535, 65536, count - 1}) {
        EXPECT_EQ(names.find("v" + std::to_string(id)), id);
        EXPECT_EQ(names.nameOf(id), "v" + std::to_string(id));
    }
}

}  // namespace
