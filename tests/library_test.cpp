// The library as a caller meets it beyond one search: graphs and searches
// moved, held and swapped; an observer that is const, or that stops the
// search; the path to a vertex; the forest of a whole-graph search and a
// search from several roots; the size of a list.

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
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
using Edges = std::vector<std::pair<int, int>>;
// Tests that hold for both kinds of search loop over these.
constexpr SearchKind kinds[] = {SearchKind::depthFirst, SearchKind::breadthFirst};

// 0->1, 0->2, 1->3, 2->3, and 4 out of reach from 0: as a loader returns one.
Graph diamond() {
    Graph g(quiet, 5, true);
    // The first pair is spelled out to give the list its element type; the braces after it follow.
    for (const auto& [va, vb] : {std::pair{0, 1}, {0, 2}, {1, 3}, {2, 3}}) g.insertEdge(va, vb);
    return g;
}

// Each vertex's answers, one line apiece, out of range ids too.
std::string answers(const Paths& found) {
    // Each line is reached, predecessor, distance, with -1 for none: "1 1 2" is a vertex reached
    // from vertex 1 at distance 2. The lines run from id -1 to the vertex count, so there are two
    // more than vertices, and the first and last are out of range. Depth-first searches measure no
    // distance and answer -1 throughout.
    std::string text;
    for (int v = -1; v <= found.vertexCount(); ++v) {
        text += std::to_string(found.reaches(v)) + ' ' + std::to_string(found.predecessor(v)) +
                ' ' + std::to_string(found.distance(v)) + '\n';
    }
    return text;
}

TEST(Moves, AMovedGraphIsSearchedAsTheOriginalAndLeavesAnEmptyOne) {
    Graph moved = diamond();
    // Built separately, so the moved graph is compared with one that was never moved.
    const Graph reference = diamond();
    Graph taken(std::move(moved));
    for (const SearchKind kind : kinds) {
        EXPECT_EQ(answers(Paths(taken, 0, kind)), answers(Paths(reference, 0, kind)));
    }
    EXPECT_EQ(taken.edgeCount(), 4);
    // Edges added after the move go on the lists the cells came from.
    EXPECT_EQ(taken.insertEdge(3, 4), EdgeOutcome::added);
    // Vertex 4 was out of reach in the diamond, so it is reached only if the new edge 3->4 joined
    // the list the search walks.
    EXPECT_TRUE(Paths(taken, 0, SearchKind::depthFirst).reaches(4));

    // NOLINTBEGIN(bugprone-use-after-move): what a moved-from graph allows.
    EXPECT_EQ(moved.vertexCount(), 0);
    EXPECT_EQ(moved.edgeCount(), 0);
    EXPECT_EQ(moved.insertEdge(0, 1), EdgeOutcome::outOfRange);
    // neighbours() has no value to answer for a bad id and throws, while insertEdge() above
    // reports it in its outcome.
    EXPECT_THROW(moved.neighbours(0), std::out_of_range);
    // A moved-from graph can be assigned to and is then whole again.
    moved = diamond();
    EXPECT_EQ(Ids(moved.neighbours(0).begin(), moved.neighbours(0).end()), (Ids{1, 2}));
    // NOLINTEND(bugprone-use-after-move)
}

TEST(Moves, SearchesHeldInAVectorAndSwappedKeepTheirAnswers) {
    const Graph g = diamond();
    std::vector<Paths> searches;
    for (int root = 0; root < g.vertexCount(); ++root) {
        // No room is reserved, so the vector relocates the searches already in it as it grows;
        // their answers must survive that.
        searches.emplace_back(g, root, SearchKind::breadthFirst);
    }
    for (int root = 0; root < g.vertexCount(); ++root) {
        EXPECT_EQ(searches[root].getRoot(), root);
        EXPECT_EQ(answers(searches[root]), answers(Paths(g, root, SearchKind::breadthFirst)));
    }
    std::swap(searches[0], searches[3]);
    EXPECT_EQ(searches[0].getRoot(), 3);
    // After the swap index 3 holds the search from 0, where 3 is two steps away by 0->1->3.
    EXPECT_EQ(searches[3].distance(3), 2);

    Paths taken(std::move(searches[3]));
    // 1 comes before 2 on the list of 0, so breadth-first takes it from the queue first, and it is
    // the one that reaches 3.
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
    // A default-made range stands for an empty list and can be asked its size.
    EXPECT_EQ(varnel::Neighbours().size(), 0U);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Its calls const, and itself passed const.
struct ConstCounter : SearchObserver {
    // A pointer, because a const call may not change the observer's own members but may change the
    // int this points to. The int must outlive the search.
    int* edges;
    void treeEdge(int /*va*/, int /*vb*/) const { ++*edges; }
};

TEST(Observers, AConstObserverWithConstCallsIsAccepted) {
    const Graph g = diamond();
    int edges = 0;
    // The empty braces are for the SearchObserver base, which comes first when the struct is
    // initialized as an aggregate.
    const ConstCounter counter{{}, &edges};
    const Paths found(g, 0, SearchKind::depthFirst, counter);
    // One tree edge for each vertex reached other than the root: 1, 2 and 3. The diamond's fourth
    // edge, 2->3, finds 3 already reached.
    EXPECT_EQ(edges, 3);
}

TEST(PathTo, GivesTheTreesVerticesFromItsRootOrNothing) {
    Graph g(quiet, 6, true);
    for (const auto& [va, vb] : {std::pair{0, 1}, {1, 2}, {0, 2}, {2, 3}, {5, 4}}) {
        g.insertEdge(va, vb);
    }
    const Paths depthFirst(g, 0, SearchKind::depthFirst);
    const Paths breadthFirst(g, 0, SearchKind::breadthFirst);
    // Depth-first follows 0->1 and then 1->2 before it looks at 0->2, so the path to 3 goes
    // through 1. Breadth-first finds 2 straight from 0, so its path is one vertex shorter.
    EXPECT_EQ(depthFirst.pathTo(3), (Ids{0, 1, 2, 3}));
    EXPECT_EQ(breadthFirst.pathTo(3), (Ids{0, 2, 3}));
    EXPECT_EQ(breadthFirst.pathTo(0), (Ids{0}));
    // 4 is in range but not reached from 0, and -1 and 6 are out of range; all three give an empty
    // path, where a root gives itself.
    for (const int v : {4, -1, 6}) EXPECT_TRUE(breadthFirst.pathTo(v).empty()) << v;
    // In a forest, from the root of v's own tree.
    EXPECT_EQ(Paths(g, everyVertex, SearchKind::depthFirst).pathTo(4), (Ids{4}));
    // Here 4 is not tried as a root, so it is reached from 5; in the whole-graph search above it
    // comes before 5 and starts its own tree.
    EXPECT_EQ(Paths(g, Ids{3, 5}, SearchKind::depthFirst).pathTo(4), (Ids{5, 4}));
}

TEST(Forests, EveryVertexStartsATreeInIdOrderUnlessReached) {
    // 2->0, 0->1, 3 alone, 5->4.
    Graph g(quiet, 6, true);
    for (const auto& [va, vb] : {std::pair{2, 0}, {0, 1}, {5, 4}}) g.insertEdge(va, vb);
    struct Roots : SearchObserver {
        Ids roots;
        // Returns nothing, as an observer that never stops the search may; StopAt below shows
        // calls that return a SearchControl.
        void startVertex(int root) { roots.push_back(root); }
    };
    for (const SearchKind kind : kinds) {
        Roots roots;
        const Paths forest(g, everyVertex, kind, roots);
        // 1 is missing because the tree of 0 reached it. 2 is a root although it has an edge to 0,
        // since nothing leads to 2, and 4 is one because it is tried before 5.
        EXPECT_EQ(roots.roots, (Ids{0, 2, 3, 4, 5}));
        // A search with many roots answers with the first of them.
        EXPECT_EQ(forest.getRoot(), 0);
        // Lines for ids -1 to 6. Only 1 has a predecessor, 0; in the breadth-first answers each
        // root is at distance 0 in its own tree.
        EXPECT_EQ(answers(forest), kind == SearchKind::depthFirst
                                       ? "0 -1 -1\n1 -1 -1\n1 0 -1\n1 -1 -1\n1 -1 -1\n1 -1 -1\n"
                                         "1 -1 -1\n0 -1 -1\n"
                                       : "0 -1 -1\n1 -1 0\n1 0 1\n1 -1 0\n1 -1 0\n1 -1 0\n"
                                         "1 -1 0\n0 -1 -1\n");
    }
    const Graph none(quiet, 0, true);
    // With no vertices there is no first root, and -1 is answered instead.
    EXPECT_EQ(Paths(none, everyVertex, SearchKind::depthFirst).getRoot(), -1);
}

// Each tree's vertices follow the last tree's in the queue: none is taken
// from it twice.
TEST(Forests, BreadthFirstTakesEachVertexFromTheQueueOnce) {
    // 2->0, 0->1, 3 alone, 5->4.
    Graph g(quiet, 6, true);
    for (const auto& [va, vb] : {std::pair{2, 0}, {0, 1}, {5, 4}}) g.insertEdge(va, vb);
    struct Dequeued : SearchObserver {
        Ids taken;
        void dequeueVertex(int v) { taken.push_back(v); }
    };
    Dequeued dequeued;
    const Paths forest(g, everyVertex, SearchKind::breadthFirst, dequeued);
    // Each vertex appears once, tree after tree. A tree that began again at the front of the queue
    // would give 0 and 1 a second time.
    EXPECT_EQ(dequeued.taken, (Ids{0, 1, 2, 3, 4, 5}));
}

TEST(Forests, BreadthFirstFromSeveralRootsMeasuresFromTheNearest) {
    // The chain 0->1->2->3->4->5.
    Graph g(quiet, 6, true);
    for (int v = 0; v + 1 < 6; ++v) g.insertEdge(v, v + 1);
    const Paths both(g, Ids{3, 0}, SearchKind::breadthFirst);
    // The first root in the order given, not the smallest id.
    EXPECT_EQ(both.getRoot(), 3);
    // Both roots are at distance 0, so 3 has no predecessor though 2->3 exists, and 4 and 5 are at
    // 1 and 2 from 3. One search from 0 would put them at 4 and 5.
    EXPECT_EQ(answers(both), "0 -1 -1\n1 -1 0\n1 0 1\n1 1 2\n1 -1 0\n1 3 1\n1 4 2\n0 -1 -1\n");
    // Depth-first, the second root's tree is what the first left.
    const Paths trees(g, Ids{3, 0}, SearchKind::depthFirst);
    EXPECT_EQ(trees.pathTo(5), (Ids{3, 4, 5}));
    // The walk from 0 ends at 2, because the tree of 3, searched first, already has 3 and what
    // follows it.
    EXPECT_EQ(trees.pathTo(2), (Ids{0, 1, 2}));
    for (const SearchKind kind : kinds) {
        // An empty list of roots is allowed: the search starts nowhere and reaches nothing.
        const Paths none(g, Ids{}, kind);
        EXPECT_EQ(none.getRoot(), -1);
        EXPECT_FALSE(none.reaches(0));
    }
}

// Ends the search at the first call named event for vertex (for an edge,
// its target), every call returning SearchControl.
struct StopAt : SearchObserver {
    std::string event;
    int vertex;
    // Both the name and the vertex must match. Nothing is changed here, so the calls can be const
    // and the observer can be passed as a temporary.
    SearchControl at(const char* name, int v) const {
        return event == name && vertex == v ? SearchControl::stop : SearchControl::proceed;
    }
    SearchControl startVertex(int root) const { return at("start", root); }
    SearchControl discoverVertex(int v, int /*from*/) const { return at("discover", v); }
    SearchControl treeEdge(int /*va*/, int vb) const { return at("tree", vb); }
    SearchControl nonTreeEdge(int /*va*/, int vb) const { return at("nontree", vb); }
    SearchControl finishVertex(int v, int /*from*/) const { return at("finish", v); }
    SearchControl examineVertex(int v) const { return at("examine", v); }
    SearchControl backEdge(int /*va*/, int vb) const { return at("back", vb); }
    SearchControl forwardOrCrossEdge(int /*va*/, int vb) const { return at("fwdcross", vb); }
    SearchControl grayTargetEdge(int /*va*/, int vb) const { return at("gray", vb); }
    SearchControl blackTargetEdge(int /*va*/, int vb) const { return at("black", vb); }
    SearchControl dequeueVertex(int v) const { return at("dequeue", v); }
    SearchControl setDistance(int v, int /*distance*/) const { return at("distance", v); }
};

TEST(EarlyStop, AnswersHoldForWhatWasReached) {
    const Graph g = diamond();
    // Each case is one stop in a search of the diamond from 0, with the answers it must leave. For
    // "tree" at 2, the depth-first walk has gone 0, 1, 3 and come back to 0 when it meets 0->2:
    // the stop comes before 2 is marked, so 2 stays unreached while 3 keeps its predecessor 1. For
    // "discover" at 2, breadth-first has already recorded 2 with its predecessor and distance, but
    // not yet looked at the edges of 1, so 3 is unreached.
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
        // The braces fill the empty base, the event and the vertex, in that order.
        const Paths found(g, 0, c.kind, StopAt{{}, c.event, c.vertex});
        EXPECT_TRUE(found.stopped()) << c.event << ' ' << c.vertex;
        EXPECT_EQ(answers(found), c.answers) << c.event << ' ' << c.vertex;
        // Empty where 3 was not reached before the stop; otherwise the path is whole back to the
        // root.
        EXPECT_EQ(found.pathTo(3), c.pathTo3) << c.event << ' ' << c.vertex;
    }
}

TEST(EarlyStop, EndsAWholeGraphSearchAndIsNotSaidWhenNoCallStops) {
    const Graph g = diamond();
    for (const SearchKind kind : kinds) {
        // Finishing 0 ends the first tree, and 4, which is in no other tree, would be a later
        // root. It is unreached only if the stop ends the whole search and not just the tree.
        const Paths stopped(g, everyVertex, kind, StopAt{{}, "finish", 0});
        EXPECT_TRUE(stopped.stopped());
        EXPECT_FALSE(stopped.reaches(4));
        // No call is named "none", so this observer always proceeds and the search must run to its
        // end.
        const Paths whole(g, everyVertex, kind, StopAt{{}, "none", 0});
        EXPECT_FALSE(whole.stopped());
        EXPECT_TRUE(whole.reaches(4));
        // Watching without stopping leaves the same answers as a search with no observer.
        EXPECT_EQ(answers(Paths(g, 0, kind, StopAt{{}, "none", 0})), answers(Paths(g, 0, kind)));
    }
}

// 0->1, 0->2, 1->2, 2->0: depth-first from 0, 2->0 is a back edge and 0->2
// a forward one; breadth-first, 1->2 meets a gray target and 2->0 a black one.
Graph triangleWithShortcut() {
    Graph g(quiet, 3, true);
    for (const auto& [va, vb] : {std::pair{0, 1}, {0, 2}, {1, 2}, {2, 0}}) g.insertEdge(va, vb);
    return g;
}

TEST(EarlyStop, EveryCallCanEndTheSearch) {
    const Graph g = triangleWithShortcut();
    // Once the last vertex is reached, later stops change no answer.
    const char* const depthFirstAll = "0 -1 -1\n1 -1 -1\n1 0 -1\n1 1 -1\n0 -1 -1\n";
    // In both searches 1 and 2 are reached before the events that use the full answers, so these
    // differ only in predecessors and distances: depth-first finds 2 from 1, breadth-first finds
    // it from 0.
    const char* const breadthFirstAll = "0 -1 -1\n1 -1 0\n1 0 1\n1 0 1\n0 -1 -1\n";
    const char* const breadthFirstRoot = "0 -1 -1\n1 -1 0\n0 -1 -1\n0 -1 -1\n0 -1 -1\n";
    // The stop at "distance" for 1 shows the order breadth-first keeps: 1 already answers with its
    // predecessor and distance when the call comes, and 2 has not been looked at. The stop at
    // "examine" for 1 in the depth-first search comes once 1 is reached but before its edge to 2
    // is followed.
    const struct {
        SearchKind kind;
        const char* event;
        int vertex;
        const char* answers;  // for -1 .. 3
    } cases[] = {
        {SearchKind::depthFirst, "examine", 1, "0 -1 -1\n1 -1 -1\n1 0 -1\n0 -1 -1\n0 -1 -1\n"},
        {SearchKind::depthFirst, "nontree", 0, depthFirstAll},
        {SearchKind::depthFirst, "back", 0, depthFirstAll},
        {SearchKind::depthFirst, "fwdcross", 2, depthFirstAll},
        {SearchKind::breadthFirst, "distance", 0, breadthFirstRoot},
        {SearchKind::breadthFirst, "examine", 0, breadthFirstRoot},
        {SearchKind::breadthFirst, "distance", 1, "0 -1 -1\n1 -1 0\n1 0 1\n0 -1 -1\n0 -1 -1\n"},
        {SearchKind::breadthFirst, "dequeue", 1, breadthFirstAll},
        {SearchKind::breadthFirst, "gray", 2, breadthFirstAll},
        {SearchKind::breadthFirst, "black", 0, breadthFirstAll},
    };
    for (const auto& c : cases) {
        const Paths found(g, 0, c.kind, StopAt{{}, c.event, c.vertex});
        EXPECT_TRUE(found.stopped()) << c.event << ' ' << c.vertex;
        EXPECT_EQ(answers(found), c.answers) << c.event << ' ' << c.vertex;
    }
}

// 0->1, 1->2, 2->3, 3->1, 0->3, then 4->5, 5->4 apart: depth-first from 0,
// the walk goes four deep before 3->1 closes a cycle and 0->3 leaps ahead.
Graph deepWalkAndAPair() {
    Graph g(quiet, 6, true);
    for (const auto& [va, vb] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 1}, {0, 3}, {4, 5}, {5, 4}}) {
        g.insertEdge(va, vb);
    }
    return g;
}

// The vertices reached, each as vertex/predecessor/distance.
std::string reached(const Paths& found) {
    std::string text;
    for (int v = 0; v < found.vertexCount(); ++v) {
        if (!found.reaches(v)) continue;
        if (!text.empty()) text += ' ';
        text += std::to_string(v) + '/' + std::to_string(found.predecessor(v)) + '/' +
                std::to_string(found.distance(v));
    }
    return text;
}

// A stop ends every kind of search there, however it started: no later root
// or tree starts, and every vertex reached has its predecessor and distance,
// those still on a depth-first walk too.
TEST(EarlyStop, EndsEveryKindOfSearchAndLeavesWhatWasReachedWhole) {
    const Graph g = deepWalkAndAPair();
    const char* const walkedToThree = "0/-1/-1 1/0/-1 2/1/-1 3/2/-1";
    const struct {
        Ids roots;  // empty: every vertex
        SearchKind kind;
        const char* event;
        int vertex;
        const char* reached;
    } cases[] = {
        // Depth-first from a list of roots: deep in the first tree's walk.
        {{0, 4}, SearchKind::depthFirst, "tree", 2, "0/-1/-1 1/0/-1"},
        {{0, 4}, SearchKind::depthFirst, "back", 1, walkedToThree},
        {{0, 4}, SearchKind::depthFirst, "finish", 3, walkedToThree},
        {{0, 4}, SearchKind::depthFirst, "finish", 1, walkedToThree},
        {{4, 0}, SearchKind::depthFirst, "finish", 5, "4/-1/-1 5/4/-1"},
        // Breadth-first from a list of roots: before the second root is in
        // the queue, at a tree edge, at a non-tree edge.
        {{0, 4}, SearchKind::breadthFirst, "start", 4, "0/-1/0"},
        {{0, 4}, SearchKind::breadthFirst, "tree", 2, "0/-1/0 1/0/1 3/0/1 4/-1/0 5/4/1"},
        {{4, 0}, SearchKind::breadthFirst, "nontree", 4, "0/-1/0 1/0/1 3/0/1 4/-1/0 5/4/1"},
        // The whole graph: the tree of 4 never starts.
        {{}, SearchKind::depthFirst, "tree", 3, "0/-1/-1 1/0/-1 2/1/-1"},
        {{}, SearchKind::depthFirst, "back", 1, walkedToThree},
        {{}, SearchKind::depthFirst, "finish", 2, walkedToThree},
        {{}, SearchKind::breadthFirst, "tree", 2, "0/-1/0 1/0/1 3/0/1"},
        {{}, SearchKind::breadthFirst, "nontree", 1, "0/-1/0 1/0/1 2/1/2 3/0/1"},
        {{}, SearchKind::breadthFirst, "finish", 0, "0/-1/0 1/0/1 3/0/1"},
        {{}, SearchKind::breadthFirst, "start", 4, "0/-1/0 1/0/1 2/1/2 3/0/1"},
    };
    for (const auto& c : cases) {
        const StopAt stop{{}, c.event, c.vertex};
        const Paths found =
            c.roots.empty() ? Paths(g, everyVertex, c.kind, stop) : Paths(g, c.roots, c.kind, stop);
        const std::string what =
            std::string(c.event) + ' ' + std::to_string(c.vertex) +
            (c.kind == SearchKind::depthFirst ? " depth-first" : " breadth-first") +
            (c.roots.empty() ? " of every vertex" : " from a list");
        EXPECT_TRUE(found.stopped()) << what;
        EXPECT_EQ(reached(found), c.reached) << what;
        // The path to each vertex reached runs back to its tree's root.
        for (int v = 0; v < g.vertexCount(); ++v) {
            const Ids path = found.pathTo(v);
            EXPECT_EQ(path.empty(), !found.reaches(v)) << what << ", path to " << v;
            if (!path.empty()) {
                EXPECT_EQ(found.predecessor(path.front()), -1) << what << ", path to " << v;
            }
        }
    }
}

// The roots that start a search, and the vertices taken from its queue.
struct StartsAndDequeues : SearchObserver {
    Ids starts;
    Ids dequeued;
    void startVertex(int root) { starts.push_back(root); }
    void dequeueVertex(int v) { dequeued.push_back(v); }
};

// A root listed twice starts once; depth-first, one an earlier tree reached
// starts nothing, while breadth-first every root enters the queue before
// any is taken from it. Every vertex leaves the queue once.
TEST(Forests, ARootListedTwiceStartsOnce) {
    const Graph g = deepWalkAndAPair();
    for (const auto& [kind, starts] : {std::pair{SearchKind::depthFirst, Ids{0, 4}},
                                       std::pair{SearchKind::breadthFirst, Ids{0, 4, 1}}}) {
        StartsAndDequeues heard;
        const Paths found(g, Ids{0, 0, 4, 1, 4}, kind, heard);
        EXPECT_EQ(heard.starts, starts);
        EXPECT_EQ(found.getRoot(), 0);
        if (kind == SearchKind::breadthFirst) {
            EXPECT_EQ(heard.dequeued, (Ids{0, 4, 1, 3, 5, 2}));
            EXPECT_EQ(found.distance(1), 0);
        }
    }
}

// Taken by construction or by assignment, a stopped search's answers go
// with it, and what it leaves never stopped and has no vertex.
TEST(Moves, EitherMoveTakesTheStopAndLeavesASearchOfNoVertices) {
    const Graph g = diamond();
    // Makes the same stopped search afresh each time, so the expected answers come from one that
    // is never moved. From 1 it reaches only 3, and stops when 3 is finished.
    const auto stoppedSearch = [&g] {
        return Paths(g, 1, SearchKind::breadthFirst, StopAt{{}, "finish", 3});
    };
    const std::string stoppedAnswers = answers(stoppedSearch());
    Paths constructedFrom = stoppedSearch();
    const Paths constructed(std::move(constructedFrom));
    Paths assignedFrom = stoppedSearch();
    // Starts out as a finished search of another root and kind, so whatever the assignment failed
    // to replace would show.
    Paths assigned(g, 4, SearchKind::depthFirst);
    assigned = std::move(assignedFrom);
    // Pointers, so that both pairs are checked in place without another move or copy of a search.
    for (const auto& [taker, moved] :
         {std::pair{&constructed, &constructedFrom}, {&assigned, &assignedFrom}}) {
        EXPECT_TRUE(taker->stopped());
        EXPECT_EQ(taker->getRoot(), 1);
        EXPECT_EQ(taker->kind(), SearchKind::breadthFirst);
        EXPECT_EQ(answers(*taker), stoppedAnswers);
        // NOLINTBEGIN(bugprone-use-after-move): what a moved-from search allows.
        EXPECT_FALSE(moved->stopped());
        EXPECT_EQ(moved->getRoot(), -1);
        // Two lines, for ids -1 and 0, are what a search of no vertices gives.
        EXPECT_EQ(answers(*moved), "0 -1 -1\n0 -1 -1\n");
        // NOLINTEND(bugprone-use-after-move)
    }
}

TEST(Moves, AGraphAssignedTakesTheOthersDirectionAndCounts) {
    Graph undirected(quiet, 3, false);
    for (const auto& [va, vb] : {std::pair{0, 1}, {1, 2}}) undirected.insertEdge(va, vb);
    // Differs from the graph it is given in direction, vertex count and edge count, so each check
    // below sees a value that had to change.
    Graph assigned = diamond();
    assigned = std::move(undirected);
    EXPECT_FALSE(assigned.directed());
    EXPECT_EQ(assigned.vertexCount(), 3);
    EXPECT_EQ(assigned.edgeCount(), 2);
    // An undirected edge is on both lists, so the list of 1 has 0 from the first edge and 2 from
    // the second.
    EXPECT_EQ(Ids(assigned.neighbours(1).begin(), assigned.neighbours(1).end()), (Ids{0, 2}));
    // NOLINTBEGIN(bugprone-use-after-move): what a moved-from graph allows.
    EXPECT_EQ(undirected.vertexCount(), 0);
    EXPECT_EQ(undirected.edgeCount(), 0);
    EXPECT_EQ(undirected.insertEdge(0, 1), EdgeOutcome::outOfRange);
    EXPECT_THROW(undirected.neighbours(0), std::out_of_range);
    // NOLINTEND(bugprone-use-after-move)
}

// Each list's ids, one line per vertex.
std::string lists(const Graph& g) {
    std::string text;
    for (int v = 0; v < g.vertexCount(); ++v) {
        for (const int w : g.neighbours(v)) text += std::to_string(w) + ' ';
        text += '\n';
    }
    return text;
}

// A graph keeps, through either move, how it was made: its direction, its
// count, lists laid out from an array or grown pair by pair, and the index of
// a long list; the graph it came from gone, its cells stay the taker's. A
// graph assigned to had a long list of its own at the same vertex.
TEST(Moves, AMovedGraphKeepsHowItWasMade) {
    constexpr int n = 200;
    // A hub 0 -> 1 .. 150, long enough to be indexed, and 2 -> 3.
    std::vector<int> hub;
    for (int w = 1; w <= 150; ++w) hub.insert(hub.end(), {0, w});
    hub.insert(hub.end(), {2, 3});
    const auto hubPairs = static_cast<int>(hub.size() / 2);
    const struct {
        const char* how;
        bool directed;
        bool laidOut;
    } cases[] = {
        {"directed, pair by pair", true, false},
        {"undirected, pair by pair", false, false},
        {"directed, laid out from an array", true, true},
        {"undirected, laid out from an array", false, true},
    };
    for (const auto& c : cases) {
        const auto make = [&] {
            if (c.laidOut) return Graph(quiet, n, hubPairs, hub.data(), c.directed);
            Graph g(quiet, n, c.directed);
            for (int i = 0; i < hubPairs; ++i) g.insertEdge(hub[2 * i], hub[2 * i + 1]);
            return g;
        };
        // What the graph answers unmoved: a repeat refused, an edge added to
        // the long list, to a short one and to an empty one.
        const auto addMore = [](Graph& g) {
            return std::vector<EdgeOutcome>{g.insertEdge(0, 150), g.insertEdge(0, 199),
                                            g.insertEdge(2, 4), g.insertEdge(198, 5)};
        };
        Graph unmoved = make();
        const std::vector<EdgeOutcome> unmovedOutcomes = addMore(unmoved);
        for (const bool byAssignment : {false, true}) {
            const std::string what =
                std::string(c.how) + (byAssignment ? ", assigned" : ", constructed");
            std::optional<Graph> taker;
            if (byAssignment) {
                taker.emplace(quiet, 250, !c.directed);
                for (int w = 1; w < 250; ++w) taker->insertEdge(0, w);
                Graph source = make();
                *taker = std::move(source);
            } else {
                Graph source = make();
                taker.emplace(std::move(source));
            }
            EXPECT_EQ(taker->directed(), c.directed) << what;
            EXPECT_EQ(taker->vertexCount(), n) << what;
            EXPECT_EQ(taker->edgeCount(), hubPairs) << what;
            EXPECT_EQ(addMore(*taker), unmovedOutcomes) << what;
            EXPECT_EQ(taker->edgeCount(), unmoved.edgeCount()) << what;
            EXPECT_EQ(lists(*taker), lists(unmoved)) << what;
            EXPECT_EQ(Paths(*taker, 199, SearchKind::breadthFirst).reaches(0), !c.directed) << what;
        }
    }
}

// A list of one cell is neither empty nor longer, however it came to be:
// one pair, the mirror of an undirected one, laid out from an array, or the
// first of a vertex whose neighbour's list has grown past one.
TEST(Neighbours, AListOfOneCellIsOneCellLong) {
    const struct {
        const char* how;
        bool directed;
        std::vector<int> pairs;
        const char* lists;
    } cases[] = {
        {"one pair", true, {0, 1}, "1 \n\n\n\n"},
        {"an undirected pair", false, {0, 1}, "1 \n0 \n\n\n"},
        {"the first of the next vertex after a list of two",
         true,
         {0, 1, 0, 2, 1, 3},
         "1 2 \n3 \n\n\n"},
        {"between lists of two", false, {0, 1, 0, 2, 3, 1}, "1 2 \n0 3 \n0 \n1 \n"},
    };
    for (const auto& c : cases) {
        const auto pairCount = static_cast<int>(c.pairs.size() / 2);
        Graph byPairs(quiet, 4, c.directed);
        for (int i = 0; i < pairCount; ++i) byPairs.insertEdge(c.pairs[2 * i], c.pairs[2 * i + 1]);
        const Graph laidOut(quiet, 4, pairCount, c.pairs.data(), c.directed);
        const Graph moved(std::move(byPairs));
        for (const Graph* g : {&laidOut, &moved}) {
            const std::string what =
                std::string(c.how) + (g == &laidOut ? ", from an array" : ", moved");
            EXPECT_EQ(lists(*g), c.lists) << what;
            for (int v = 0; v < g->vertexCount(); ++v) {
                const varnel::Neighbours list = g->neighbours(v);
                const auto cells =
                    static_cast<std::size_t>(std::distance(list.begin(), list.end()));
                EXPECT_EQ(list.empty(), cells == 0) << what << ", vertex " << v;
                EXPECT_EQ(list.size(), cells) << what << ", vertex " << v;
                EXPECT_EQ(g->getAdjVerticesWithoutTrace(v) == nullptr, cells == 0)
                    << what << ' ' << v;
            }
        }
    }
}

// Each edge kind heard by an observer of that call alone.
struct BackEdges : SearchObserver {
    Edges heard;
    void backEdge(int va, int vb) { heard.emplace_back(va, vb); }
};
struct ForwardOrCrossEdges : SearchObserver {
    Edges heard;
    void forwardOrCrossEdge(int va, int vb) { heard.emplace_back(va, vb); }
};
struct GrayTargets : SearchObserver {
    Edges heard;
    void grayTargetEdge(int va, int vb) { heard.emplace_back(va, vb); }
};
struct BlackTargets : SearchObserver {
    Edges heard;
    void blackTargetEdge(int va, int vb) { heard.emplace_back(va, vb); }
};

// Observer must be default-constructible and keep the edges it was told of in a member named
// heard.
template <typename Observer>
Edges heardAlone(const Graph& g, SearchKind kind) {
    Observer observer;
    // The search runs to its end inside the constructor, so heard is complete once this line is
    // done; found itself is not asked anything.
    const Paths found(g, 0, kind, observer);
    return observer.heard;
}

TEST(Observers, AnObserverOfOneEdgeKindAloneHearsIt) {
    const Graph g = triangleWithShortcut();
    // Each observer has one call of its own and leaves the rest to SearchObserver, so the search
    // must tell the edge kinds apart even when nothing else is listened for. One edge is expected
    // each time; an edge put in the wrong class would be missing here or appear as an extra.
    EXPECT_EQ(heardAlone<BackEdges>(g, SearchKind::depthFirst), (Edges{{2, 0}}));
    EXPECT_EQ(heardAlone<ForwardOrCrossEdges>(g, SearchKind::depthFirst), (Edges{{0, 2}}));
    EXPECT_EQ(heardAlone<GrayTargets>(g, SearchKind::breadthFirst), (Edges{{1, 2}}));
    EXPECT_EQ(heardAlone<BlackTargets>(g, SearchKind::breadthFirst), (Edges{{2, 0}}));
}

}  // namespace
