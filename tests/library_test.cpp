// The library as a caller meets it beyond one search: graphs and searches
// moved, held and swapped; an observer that is const, or that stops the
// search; the path to a vertex; the forest of a whole-graph search and a
// search from several roots; the size of a list.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::EdgeOutcome;
using varnel::everyVertex;
using varnel::Graph;
using varnel::Paths;
using varnel::quiet;
using varnel::SearchControl;
using varnel::SearchKind;
using varnel::SearchObserver;

namespace {

using Ids = std::vector<int>;
constexpr SearchKind kinds[] = {SearchKind::depthFirst, SearchKind::breadthFirst};

// 0->1, 0->2, 1->3, 2->3, and 4 out of reach from 0: as a loader returns one.
Graph diamond() {
    Graph g(quiet, 5, true);
    for (const auto& [va, vb] : {std::pair{0, 1}, {0, 2}, {1, 3}, {2, 3}}) g.insertEdge(va, vb);
    return g;
}

// Each vertex's answers, one line apiece, out of range ids too.
std::string answers(const Paths& found) {
    std::string text;
    for (int v = -1; v <= found.vertexCount(); ++v) {
        text += std::to_string(found.reaches(v)) + ' ' + std::to_string(found.predecessor(v)) +
                ' ' + std::to_string(found.distance(v)) + '\n';
    }
    return text;
}

TEST(Moves, AMovedGraphIsSearchedAsTheOriginalAndLeavesAnEmptyOne) {
    Graph moved = diamond();
    const Graph reference = diamond();
    Graph taken(std::move(moved));
    for (const SearchKind kind : kinds) {
        EXPECT_EQ(answers(Paths(taken, 0, kind)), answers(Paths(reference, 0, kind)));
    }
    EXPECT_EQ(taken.edgeCount(), 4);
    // Edges added after the move go on the lists the cells came from.
    EXPECT_EQ(taken.insertEdge(3, 4), EdgeOutcome::added);
    EXPECT_TRUE(Paths(taken, 0, SearchKind::depthFirst).reaches(4));

    // NOLINTBEGIN(bugprone-use-after-move): what a moved-from graph allows.
    EXPECT_EQ(moved.vertexCount(), 0);
    EXPECT_EQ(moved.edgeCount(), 0);
    EXPECT_EQ(moved.insertEdge(0, 1), EdgeOutcome::outOfRange);
    EXPECT_THROW(moved.neighbours(0), std::out_of_range);
    moved = diamond();
    EXPECT_EQ(Ids(moved.neighbours(0).begin(), moved.neighbours(0).end()), (Ids{1, 2}));
    // NOLINTEND(bugprone-use-after-move)
}

TEST(Moves, SearchesHeldInAVectorAndSwappedKeepTheirAnswers) {
    const Graph g = diamond();
    std::vector<Paths> searches;
    for (int root = 0; root < g.vertexCount(); ++root) {
        searches.emplace_back(g, root, SearchKind::breadthFirst);
    }
    for (int root = 0; root < g.vertexCount(); ++root) {
        EXPECT_EQ(searches[root].getRoot(), root);
        EXPECT_EQ(answers(searches[root]), answers(Paths(g, root, SearchKind::breadthFirst)));
    }
    std::swap(searches[0], searches[3]);
    EXPECT_EQ(searches[0].getRoot(), 3);
    EXPECT_EQ(searches[3].distance(3), 2);

    Paths taken(std::move(searches[3]));
    EXPECT_EQ(taken.pathTo(3), (Ids{0, 1, 3}));
    // NOLINTBEGIN(bugprone-use-after-move): what a moved-from search allows.
    const Paths& moved = searches[3];
    EXPECT_EQ(moved.getRoot(), -1);
    EXPECT_EQ(moved.vertexCount(), 0);
    EXPECT_FALSE(moved.reaches(0));
    EXPECT_EQ(moved.predecessor(0), -1);
    EXPECT_TRUE(moved.pathTo(0).empty());
    searches[3] = std::move(taken);
    EXPECT_EQ(searches[3].distance(3), 2);
    // NOLINTEND(bugprone-use-after-move)
}

TEST(Neighbours, SizeCountsTheListAndWritesNothing) {
    const Graph g = diamond();
    testing::internal::CaptureStdout();
    EXPECT_EQ(g.neighbours(0).size(), 2U);
    EXPECT_EQ(g.neighbours(3).size(), 0U);
    EXPECT_EQ(varnel::Neighbours().size(), 0U);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Its calls const, and itself passed const.
struct ConstCounter : SearchObserver {
    int* edges;
    void treeEdge(int /*va*/, int /*vb*/) const { ++*edges; }
};

TEST(Observers, AConstObserverWithConstCallsIsAccepted) {
    const Graph g = diamond();
    int edges = 0;
    const ConstCounter counter{{}, &edges};
    const Paths found(g, 0, SearchKind::depthFirst, counter);
    EXPECT_EQ(edges, 3);
}

TEST(PathTo, GivesTheTreesVerticesFromItsRootOrNothing) {
    Graph g(quiet, 6, true);
    for (const auto& [va, vb] : {std::pair{0, 1}, {1, 2}, {0, 2}, {2, 3}, {5, 4}}) {
        g.insertEdge(va, vb);
    }
    const Paths depthFirst(g, 0, SearchKind::depthFirst);
    const Paths breadthFirst(g, 0, SearchKind::breadthFirst);
    EXPECT_EQ(depthFirst.pathTo(3), (Ids{0, 1, 2, 3}));
    EXPECT_EQ(breadthFirst.pathTo(3), (Ids{0, 2, 3}));
    EXPECT_EQ(breadthFirst.pathTo(0), (Ids{0}));
    for (const int v : {4, -1, 6}) EXPECT_TRUE(breadthFirst.pathTo(v).empty()) << v;
    // In a forest, from the root of v's own tree.
    EXPECT_EQ(Paths(g, everyVertex, SearchKind::depthFirst).pathTo(4), (Ids{4}));
    EXPECT_EQ(Paths(g, Ids{3, 5}, SearchKind::depthFirst).pathTo(4), (Ids{5, 4}));
}

TEST(Forests, EveryVertexStartsATreeInIdOrderUnlessReached) {
    // 2->0, 0->1, 3 alone, 5->4.
    Graph g(quiet, 6, true);
    for (const auto& [va, vb] : {std::pair{2, 0}, {0, 1}, {5, 4}}) g.insertEdge(va, vb);
    struct Roots : SearchObserver {
        Ids roots;
        void startVertex(int root) { roots.push_back(root); }
    };
    for (const SearchKind kind : kinds) {
        Roots roots;
        const Paths forest(g, everyVertex, kind, roots);
        EXPECT_EQ(roots.roots, (Ids{0, 2, 3, 4, 5}));
        EXPECT_EQ(forest.getRoot(), 0);
        EXPECT_EQ(answers(forest), kind == SearchKind::depthFirst
                                       ? "0 -1 -1\n1 -1 -1\n1 0 -1\n1 -1 -1\n1 -1 -1\n1 -1 -1\n"
                                         "1 -1 -1\n0 -1 -1\n"
                                       : "0 -1 -1\n1 -1 0\n1 0 1\n1 -1 0\n1 -1 0\n1 -1 0\n"
                                         "1 -1 0\n0 -1 -1\n");
    }
    const Graph none(quiet, 0, true);
    EXPECT_EQ(Paths(none, everyVertex, SearchKind::depthFirst).getRoot(), -1);
}

TEST(Forests, BreadthFirstFromSeveralRootsMeasuresFromTheNearest) {
    // The chain 0->1->2->3->4->5.
    Graph g(quiet, 6, true);
    for (int v = 0; v + 1 < 6; ++v) g.insertEdge(v, v + 1);
    const Paths both(g, Ids{3, 0}, SearchKind::breadthFirst);
    EXPECT_EQ(both.getRoot(), 3);
    EXPECT_EQ(answers(both), "0 -1 -1\n1 -1 0\n1 0 1\n1 1 2\n1 -1 0\n1 3 1\n1 4 2\n0 -1 -1\n");
    // Depth-first, the second root's tree is what the first left.
    const Paths trees(g, Ids{3, 0}, SearchKind::depthFirst);
    EXPECT_EQ(trees.pathTo(5), (Ids{3, 4, 5}));
    EXPECT_EQ(trees.pathTo(2), (Ids{0, 1, 2}));
    for (const SearchKind kind : kinds) {
        const Paths none(g, Ids{}, kind);
        EXPECT_EQ(none.getRoot(), -1);
        EXPECT_FALSE(none.reaches(0));
    }
}

// Ends the search at the first call named event for vertex, every call
// returning SearchControl.
struct StopAt : SearchObserver {
    std::string event;
    int vertex;
    SearchControl at(const char* name, int v) const {
        return event == name && vertex == v ? SearchControl::stop : SearchControl::proceed;
    }
    SearchControl startVertex(int root) const { return at("start", root); }
    SearchControl discoverVertex(int v, int /*from*/) const { return at("discover", v); }
    SearchControl treeEdge(int /*va*/, int vb) const { return at("tree", vb); }
    SearchControl nonTreeEdge(int /*va*/, int vb) const { return at("nontree", vb); }
    SearchControl finishVertex(int v, int /*from*/) const { return at("finish", v); }
};

TEST(EarlyStop, AnswersHoldForWhatWasReached) {
    const Graph g = diamond();
    const struct {
        SearchKind kind;
        const char* event;
        int vertex;
        const char* answers;  // for -1 .. 5
        Ids pathTo3;
    } cases[] = {
        // At the root, before and once it is reached.
        {SearchKind::depthFirst,
         "start",
         0,
         "0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n",
         {}},
        {SearchKind::depthFirst,
         "discover",
         0,
         "0 -1 -1\n1 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n",
         {}},
        // Deepest on the walk: the vertices on it have their predecessors.
        {SearchKind::depthFirst,
         "discover",
         3,
         "0 -1 -1\n1 -1 -1\n1 0 -1\n0 -1 -1\n1 1 -1\n0 -1 -1\n0 -1 -1\n",
         {0, 1, 3}},
        {SearchKind::depthFirst,
         "tree",
         2,
         "0 -1 -1\n1 -1 -1\n1 0 -1\n0 -1 -1\n1 1 -1\n0 -1 -1\n0 -1 -1\n",
         {0, 1, 3}},
        // At the last step: all is found, but the search says it stopped.
        {SearchKind::depthFirst,
         "finish",
         0,
         "0 -1 -1\n1 -1 -1\n1 0 -1\n1 0 -1\n1 1 -1\n0 -1 -1\n0 -1 -1\n",
         {0, 1, 3}},
        {SearchKind::breadthFirst,
         "start",
         0,
         "0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n",
         {}},
        {SearchKind::breadthFirst,
         "discover",
         0,
         "0 -1 -1\n1 -1 0\n0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n",
         {}},
        {SearchKind::breadthFirst,
         "discover",
         2,
         "0 -1 -1\n1 -1 0\n1 0 1\n1 0 1\n0 -1 -1\n0 -1 -1\n0 -1 -1\n",
         {}},
        {SearchKind::breadthFirst,
         "nontree",
         3,
         "0 -1 -1\n1 -1 0\n1 0 1\n1 0 1\n1 1 2\n0 -1 -1\n0 -1 -1\n",
         {0, 1, 3}},
        {SearchKind::breadthFirst,
         "finish",
         3,
         "0 -1 -1\n1 -1 0\n1 0 1\n1 0 1\n1 1 2\n0 -1 -1\n0 -1 -1\n",
         {0, 1, 3}},
    };
    for (const auto& c : cases) {
        const Paths found(g, 0, c.kind, StopAt{{}, c.event, c.vertex});
        EXPECT_TRUE(found.stopped()) << c.event << ' ' << c.vertex;
        EXPECT_EQ(answers(found), c.answers) << c.event << ' ' << c.vertex;
        EXPECT_EQ(found.pathTo(3), c.pathTo3) << c.event << ' ' << c.vertex;
    }
}

TEST(EarlyStop, EndsAWholeGraphSearchAndIsNotSaidWhenNoCallStops) {
    const Graph g = diamond();
    for (const SearchKind kind : kinds) {
        const Paths stopped(g, everyVertex, kind, StopAt{{}, "finish", 0});
        EXPECT_TRUE(stopped.stopped());
        EXPECT_FALSE(stopped.reaches(4));
        const Paths whole(g, everyVertex, kind, StopAt{{}, "none", 0});
        EXPECT_FALSE(whole.stopped());
        EXPECT_TRUE(whole.reaches(4));
        EXPECT_EQ(answers(Paths(g, 0, kind, StopAt{{}, "none", 0})), answers(Paths(g, 0, kind)));
    }
}

}  // namespace
