// The calls that write nothing: what they answer, and that neither standard
// stream sees a byte of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::EdgeOutcome;
using varnel::Graph;
using varnel::Neighbours;
using varnel::Node;
using varnel::Paths;
using varnel::quiet;
using varnel::SearchKind;
using varnel::SearchObserver;
using varnel::detail::SaturatingCount;

namespace {

// Collects what std::cout, std::cerr and std::clog are given while it lives.
class StandardStreams {
public:
    // The calls to rdbuf put in the new buffer and return the old one, so each initialiser
    // redirects a stream and saves what it had in one step. The three streams share one buffer:
    // text from them stays in the order it was written, but nothing tells which stream it came
    // from.
    StandardStreams()
        : out_(std::cout.rdbuf(captured_.rdbuf())),
          err_(std::cerr.rdbuf(captured_.rdbuf())),
          log_(std::clog.rdbuf(captured_.rdbuf())) {}
    // Restores the streams in the body, which runs before captured_ is destroyed, so no stream is
    // left pointing at a dead buffer. Captures may nest, as in listingOf: the inner one saves the
    // outer one's buffer and puts it back, which works as long as the inner one ends first.
    ~StandardStreams() {
        std::cout.rdbuf(out_);
        std::cerr.rdbuf(err_);
        std::clog.rdbuf(log_);
    }
    // A copy would restore the same buffers a second time, and the first of the two to go would
    // end the capture early.
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    // Returns what was written since the last call and empties the buffer, so each check sees only
    // the output of the calls between it and the previous take.
    std::string take() {
        std::string text = captured_.str();
        captured_.str("");
        return text;
    }

private:
    // Has to stay above the three pointers: members are initialised in the order of declaration,
    // and the initialiser of out_ already takes this stream's buffer.
    std::ostringstream captured_;
    std::streambuf* out_;
    std::streambuf* err_;
    std::streambuf* log_;
};

// Captures for itself, so the listing goes into the result and not into a capture that the calling
// test has open. Tests compare two graphs by comparing these texts.
std::string listingOf(const Graph& g) {
    StandardStreams streams;
    g.printAdj();
    return streams.take();
}

// One row of the table below: a graph to set up, one edge to add, and what both ways of adding it
// must give. The name becomes part of the test's name, so it can hold only letters, digits and
// underscores.
struct EdgeCase {
    const char* name;
    int vertexCount;
    bool directed;
    // Adjacencies set up through addAdj before the edge.
    std::vector<std::pair<int, int>> before;
    int va;
    int vb;
    EdgeOutcome outcome;
    // What addEdge writes for the same edge.
    const char* lines;
};

class QuietEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

// insertEdge answers as addEdge does and leaves the same graph, with no word.
TEST_P(QuietEdgeTest, TellsByItsResultWhatAddEdgeWrites) {
    const EdgeCase& c = GetParam();
    // Two graphs alike, one for each call, because adding the same edge twice to one graph would
    // turn the second answer into a duplicate.
    Graph written(c.vertexCount, c.directed);
    Graph quietly(quiet, c.vertexCount, c.directed);
    StandardStreams streams;
    // Each pair sets up one direction only, even in an undirected graph. That is how a row can
    // start with both sides of an edge there, or just one.
    for (const auto& [va, vb] : c.before) {
        written.addAdj(va, vb);
        quietly.addAdj(va, vb);
    }
    // Drops anything the set-up wrote, so that the checks below see the output of the one edge
    // alone.
    streams.take();

    EXPECT_EQ(quietly.insertEdge(c.va, c.vb), c.outcome);
    EXPECT_EQ(streams.take(), "");
    EXPECT_EQ(written.addEdge(c.va, c.vb), c.outcome);
    EXPECT_EQ(streams.take(), c.lines);
    // The same outcome could still hide a different graph, so the count and the lists are compared
    // as well.
    EXPECT_EQ(quietly.edgeCount(), written.edgeCount());
    EXPECT_EQ(listingOf(quietly), listingOf(written));
}

// The texts are compared whole, spacing and spelling included. In the row without vertices the
// edge 0, 0 is also a self-loop, and outOfRange is expected: the range is judged first, with an
// upper bound of 0 - 1 = -1. For an undirected edge each side is tried by itself. With both sides
// there, two lines are written and the outcome is duplicate; with only 2's side there, one line is
// written for it, 0's side is still added, and the outcome is added.
INSTANTIATE_TEST_SUITE_P(
    Graph, QuietEdgeTest,
    ::testing::Values(
        EdgeCase{"added", 3, true, {}, 0, 1, EdgeOutcome::added, ""},
        EdgeCase{"below_range",
                 3,
                 true,
                 {},
                 -1,
                 2,
                 EdgeOutcome::outOfRange,
                 "AddEdge: edge -1, 2is out of bounds 0, 2. Abort.\n"},
        EdgeCase{"above_range",
                 3,
                 true,
                 {},
                 0,
                 3,
                 EdgeOutcome::outOfRange,
                 "AddEdge: edge 0, 3is out of bounds 0, 2. Abort.\n"},
        EdgeCase{"no_vertices",
                 0,
                 true,
                 {},
                 0,
                 0,
                 EdgeOutcome::outOfRange,
                 "AddEdge: edge 0, 0is out of bounds 0, -1. Abort.\n"},
        EdgeCase{"self_loop",
                 3,
                 true,
                 {},
                 2,
                 2,
                 EdgeOutcome::selfLoop,
                 "AddEdge: edge 2, 2is a self-referencing loop. Abort.\n"},
        EdgeCase{"duplicate",
                 3,
                 true,
                 {{0, 1}},
                 0,
                 1,
                 EdgeOutcome::duplicate,
                 "addAdj(): duplicate adjacency 1 already exists for 0. Ignorning add for 1\n"},
        EdgeCase{"undirected_duplicate",
                 3,
                 false,
                 {{0, 1}, {1, 0}},
                 1,
                 0,
                 EdgeOutcome::duplicate,
                 "addAdj(): duplicate adjacency 0 already exists for 1. Ignorning add for 0\n"
                 "addAdj(): duplicate adjacency 1 already exists for 0. Ignorning add for 1\n"},
        EdgeCase{"undirected_one_side_there",
                 3,
                 false,
                 {{2, 0}},
                 0,
                 2,
                 EdgeOutcome::added,
                 "addAdj(): duplicate adjacency 0 already exists for 2. Ignorning add for 0\n"}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST(QuietGraph, NegativeCountRaisesWithoutAWord) {
    StandardStreams streams;
    EXPECT_THROW(Graph(quiet, -1, true), std::invalid_argument);
    // The one pair is a valid edge, which leaves the negative count as the reason to raise.
    const int edges[] = {0, 1};
    EXPECT_THROW(Graph(quiet, -5, 1, edges, true), std::invalid_argument);
    EXPECT_EQ(streams.take(), "");
}

// Both ways the edge array is built: pair by pair when the graph has many
// vertices for its pairs, laid out at once otherwise.
TEST(QuietGraph, EdgeArrayBuildsWhatTheWrittenOneBuilds) {
    // Nine pairs that mix good edges with those a graph refuses: 1, 1 is a self-loop, -1, 0 is out
    // of range, and 0, 1 and 2, 0 each come twice. The pair 0, 9 is out of range for 4 vertices
    // but an edge for 1000, and 0, 2 repeats 2, 0 only when the graph is undirected.
    const std::vector<int> edges = {0, 1, 1, 1, 0, 9, 2, 0, 0, 1, 0, 2, 3, 2, -1, 0, 2, 0};
    const int pairs = static_cast<int>(edges.size() / 2);
    for (const int vertexCount : {4, 1000}) {
        for (const bool directed : {true, false}) {
            StandardStreams streams;
            const Graph quietly(quiet, vertexCount, pairs, edges.data(), directed);
            EXPECT_EQ(streams.take(), "") << vertexCount;
            const Graph written(vertexCount, pairs, edges.data(), directed);
            // Shows that the capture does work in this round, so the empty text from the quiet
            // build means silence.
            EXPECT_NE(streams.take(), "");
            EXPECT_EQ(quietly.edgeCount(), written.edgeCount());
            EXPECT_EQ(listingOf(quietly), listingOf(written)) << vertexCount << directed;
        }
    }
}

// The quiet edge array counts its pairs at once.
TEST(QuietGraph, ManyCountedAtOnceStopAtTheLargestInt) {
    // The rows around the limit take largest - 3: adding 3 lands exactly on the largest int, and
    // adding 4 would pass it by one, so the count stays there. In the last row 2^40 has only zeros
    // in its low 32 bits. Narrowed to int before the sum, it would add nothing and leave 5.
    constexpr int largest = std::numeric_limits<int>::max();
    const struct {
        int start;
        std::size_t many;
        int after;
    } cases[] = {{0, 0, 0},
                 {0, 7, 7},
                 {largest - 3, 3, largest},
                 {largest - 3, 4, largest},
                 {5, std::size_t{1} << 40, largest}};
    for (const auto& c : cases) {
        SaturatingCount count(c.start);
        count.countMany(c.many);
        EXPECT_EQ(count.value(), c.after) << c.start << " + " << c.many;
    }
}

TEST(Neighbours, ReadsTheListInOrderWithTheStandardAlgorithms) {
    Graph g(quiet, 6, true);
    // The ids are neither rising nor falling, so the expected order 4, 2, 5, 1 can only be the
    // order of insertion.
    for (const int vb : {4, 2, 5, 1}) g.insertEdge(3, vb);
    StandardStreams streams;

    std::vector<int> seen;
    for (const int w : g.neighbours(3)) seen.push_back(w);
    EXPECT_EQ(seen, (std::vector<int>{4, 2, 5, 1}));

    const Neighbours list = g.neighbours(3);
    EXPECT_EQ(std::distance(list.begin(), list.end()), 4);
    EXPECT_EQ(*std::max_element(list.begin(), list.end()), 5);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](int w) { return w % 2 == 0; }), 2);
    // Starts at the second id, 2. The postfix step must yield the old position, so the first check
    // reads 2 and the next one reads 5.
    auto second = std::next(list.begin());
    EXPECT_EQ(*second++, 2);
    EXPECT_EQ(*second, 5);
    EXPECT_TRUE(g.neighbours(0).empty());
    // The two ends come from two separate calls, so iterators of an empty list must compare equal
    // even when they were not taken from the same Neighbours object.
    EXPECT_EQ(g.neighbours(0).begin(), g.neighbours(0).end());
    EXPECT_EQ(streams.take(), "");

    using Iterator = Neighbours::const_iterator;
    using Traits = std::iterator_traits<Iterator>;
    // A forward iterator may be walked more than once, which max_element relies on, since it
    // returns a position to be read afterwards. The constant reference type keeps callers from
    // changing the graph's ids through the list.
    static_assert(std::is_same_v<Traits::iterator_category, std::forward_iterator_tag>);
    static_assert(std::is_same_v<decltype(*std::declval<Iterator>()), const int&>);
    // Generic code keeps copies of the ids as value_type, and may change them.
    static_assert(std::is_same_v<Traits::value_type, int>);
    static_assert(std::is_same_v<Neighbours::value_type, int>);
    static_assert(std::is_same_v<Traits::reference, const int&>);
    static_assert(std::is_same_v<Traits::pointer, const int*>);
    static_assert(std::is_same_v<Traits::difference_type, std::ptrdiff_t>);
    // Compiles only while value_type is a plain int, because a vector cannot hold constant
    // elements. The write to the front then changes the copy alone.
    std::vector<Traits::value_type> kept(list.begin(), list.end());
    kept.front() = 0;
    EXPECT_EQ(kept, (std::vector<int>{0, 2, 5, 1}));
}

TEST(Neighbours, AnIdOutOfRangeRaisesAndSaysWhich) {
    const Graph g(quiet, 4, true);
    StandardStreams streams;
    // The nearest ids outside 0 to 3, one on each side. The exception is caught by hand, not with
    // EXPECT_THROW, so that its message can be compared too.
    for (const int vid : {-1, 4}) {
        try {
            g.neighbours(vid);
            ADD_FAILURE() << vid << " raised nothing";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(
                std::string(error.what()),
                "Graph::neighbours: vertex " + std::to_string(vid) + " is out of bounds 0, 3");
        }
    }
    EXPECT_EQ(streams.take(), "");
}

// The list's first cell, as the traced call returns it, or null: for an empty
// list, and for any id out of range, however far out.
TEST(QuietGraph, FirstCellWithoutATraceIsNullOutOfRange) {
    Graph g(quiet, 4, true);
    g.insertEdge(2, 3);
    StandardStreams streams;
    const Node* first = g.getAdjVerticesWithoutTrace(2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 3);
    EXPECT_EQ(g.getAdjVerticesWithoutTrace(1), nullptr);
    // The two extreme values would expose a range check whose own arithmetic overflows.
    for (const int vid :
         {-1, 4, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        EXPECT_EQ(g.getAdjVerticesWithoutTrace(vid), nullptr) << vid;
    }
    EXPECT_EQ(streams.take(), "");
}

// 0->1, 0->2, 1->3, 2->3, and 4 out of reach.
class Diamond : public Graph {
public:
    Diamond() : Graph(quiet, 5, true) {
        // The order of insertion decides the searches: 0's list holds 1 before 2, so 3 is found
        // from 1 and the edge 2->3 leads to a vertex already found. The expected edges and steps
        // in the tests below depend on it.
        for (const auto& [va, vb] : {std::pair{0, 1}, {0, 2}, {1, 3}, {2, 3}}) insertEdge(va, vb);
    }
};

TEST(QuietPaths, SearchesAndAnswersAsTheTracedOneWithoutAWord) {
    const Diamond g;
    for (const SearchKind kind : {SearchKind::depthFirst, SearchKind::breadthFirst}) {
        StandardStreams streams;
        const Paths quietly(g, 0, kind);
        EXPECT_EQ(streams.take(), "");
        const Paths traced(&g, 0, kind == SearchKind::breadthFirst);
        EXPECT_NE(streams.take(), "");
        EXPECT_EQ(quietly.kind(), kind);
        EXPECT_EQ(traced.kind(), kind);
        // Runs one id past each end. The traced search is asked only about ids 0 to 4; outside
        // them the quiet answers must be false and -1. Vertex 4 is in range but unreached.
        for (int v = -1; v <= 5; ++v) {
            EXPECT_EQ(quietly.reaches(v), v >= 0 && v < 4) << v;
            EXPECT_EQ(quietly.predecessor(v), v >= 0 && v < 5 ? traced.getFromVertex(v) : -1);
            EXPECT_EQ(quietly.distance(v), v >= 0 && v < 5 ? traced.getDistanceTo(v) : -1);
        }
        // Drops what the traced getters wrote in the loop above, so that the next loop tests the
        // quiet calls alone.
        streams.take();
        for (const int v : {-1, 5}) {
            EXPECT_FALSE(quietly.reaches(v));
            EXPECT_EQ(quietly.predecessor(v), -1);
            EXPECT_EQ(quietly.distance(v), -1);
        }
        EXPECT_EQ(streams.take(), "");
    }
}

// Every quiet search raises the one type neighbours raises, naming the id
// and the range, and writes nothing.
TEST(QuietPaths, ARootOutOfRangeRaisesOutOfRangeNamingItWithoutAWord) {
    const Diamond g;
    StandardStreams streams;
    for (const int root : {-1, 5}) {
        const std::string message =
            "Paths: root " + std::to_string(root) + " is out of bounds 0, 4";
        for (const SearchKind kind : {SearchKind::depthFirst, SearchKind::breadthFirst}) {
            // Three ways to start a quiet search, wrapped so that one loop can check them all.
            // They hold root and kind by reference and so must run within this round.
            const std::function<void()> searches[] = {
                [&] { Paths(g, root, kind); },
                [&] { Paths(g, root, kind, SearchObserver()); },
                [&] {
                    // The valid root 0 stands first, so a bad root further along the list must
                    // raise as well, and the message must name that one.
                    Paths(g, std::vector<int>{0, root}, kind);
                },
            };
            for (const auto& search : searches) {
                try {
                    search();
                    ADD_FAILURE() << root << " raised nothing";
                } catch (const std::out_of_range& error) {
                    EXPECT_EQ(error.what(), message);
                }
            }
        }
    }
    EXPECT_EQ(streams.take(), "");
}

// An observer with one call of its own; the others come from SearchObserver.
struct TreeEdges : SearchObserver {
    std::vector<std::pair<int, int>> edges;
    void treeEdge(int va, int vb) { edges.emplace_back(va, vb); }
};

TEST(QuietPaths, AnObserverGetsOnlyTheCallsItHas) {
    const Diamond g;
    StandardStreams streams;
    TreeEdges depthFirst;
    // The observer is read after the search, so the calls must reach this very object and not a
    // copy of it.
    const Paths dfs(g, 0, SearchKind::depthFirst, depthFirst);
    TreeEdges breadthFirst;
    const Paths bfs(g, 0, SearchKind::breadthFirst, breadthFirst);
    using Edges = std::vector<std::pair<int, int>>;
    // Depth-first follows 1 down to 3 before it returns to 0 for the edge to 2; breadth-first
    // takes both edges of 0 first. Four reached vertices give three tree edges, and 2->3 is in
    // neither list.
    EXPECT_EQ(depthFirst.edges, (Edges{{0, 1}, {1, 3}, {0, 2}}));
    EXPECT_EQ(breadthFirst.edges, (Edges{{0, 1}, {0, 2}, {1, 3}}));
    EXPECT_EQ(streams.take(), "");
}

// Every call an observer can get, written down as it comes.
struct StepLog {
    std::string steps;
    // One line per call, so a whole search compares as a single string: discoverVertex(1, 0) adds
    // "discover 1 0" and a line break.
    void note(const char* step, int a) {
        steps += std::string(step) + ' ' + std::to_string(a) + '\n';
    }
    void note(const char* step, int a, int b) {
        steps += std::string(step) + ' ' + std::to_string(a) + ' ' + std::to_string(b) + '\n';
    }
    void startVertex(int root) { note("start", root); }
    void discoverVertex(int v, int from) { note("discover", v, from); }
    void examineVertex(int v) { note("examine", v); }
    void treeEdge(int va, int vb) { note("tree", va, vb); }
    void nonTreeEdge(int va, int vb) { note("nontree", va, vb); }
    void finishVertex(int v, int from) { note("finish", v, from); }
    void dequeueVertex(int v) { note("dequeue", v); }
    void setDistance(int v, int distance) { note("distance", v, distance); }
};

TEST(QuietPaths, AnObserverHearsEveryStepInOrder) {
    // The rules the texts fix: a tree edge is heard before its target is discovered, finish
    // repeats the vertex that discover named, and a root has -1 there. Breadth-first also gives a
    // distance right after each discovery and finishes a vertex before it takes the next from the
    // queue. Depth-first gives no distances.
    const struct {
        SearchKind kind;
        const char* steps;
    } cases[] = {
        {SearchKind::depthFirst,
         "start 0\ndiscover 0 -1\nexamine 0\n"
         "tree 0 1\ndiscover 1 0\nexamine 1\n"
         "tree 1 3\ndiscover 3 1\nexamine 3\nfinish 3 1\nfinish 1 0\n"
         "tree 0 2\ndiscover 2 0\nexamine 2\nnontree 2 3\nfinish 2 0\nfinish 0 -1\n"},
        {SearchKind::breadthFirst,
         "start 0\ndiscover 0 -1\ndistance 0 0\n"
         "dequeue 0\nexamine 0\n"
         "tree 0 1\ndiscover 1 0\ndistance 1 1\ntree 0 2\ndiscover 2 0\ndistance 2 1\nfinish 0 -1\n"
         "dequeue 1\nexamine 1\ntree 1 3\ndiscover 3 1\ndistance 3 2\nfinish 1 0\n"
         "dequeue 2\nexamine 2\nnontree 2 3\nfinish 2 0\n"
         "dequeue 3\nexamine 3\nfinish 3 1\n"},
    };
    const Diamond g;
    for (const auto& c : cases) {
        StepLog log;
        const Paths found(g, 0, c.kind, log);
        EXPECT_EQ(log.steps, c.steps);
    }
}

// A graph of vertexCount vertices: pairs random among the ids from `from`
// on, and, below it, a cycle of ten and a few edges from each id after it
// into the rest; laid out at once or added pair by pair.
Graph largeGraph(int vertexCount, int from, int pairCount, bool directed, bool pairByPair) {
    // The fixed seed makes equal arguments give equal pairs from run to run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> above(from, vertexCount - 1);
    std::vector<int> ids;
    for (int i = 0; i < pairCount; ++i) {
        ids.push_back(above(random));
        ids.push_back(above(random));
    }
    // Joins 0->1 and so on up to 9->0. With from at 0 nothing is added; otherwise from has to be
    // at least 10, or the cycle would run into the random ids.
    for (int v = 0; v < std::min(from, 10); ++v) ids.insert(ids.end(), {v, (v + 1) % 10});
    // Two edges from each id between the cycle and from. In a directed graph no edge leads back to
    // these ids, so a search reaches one only by starting there.
    for (int v = 10; v < from; ++v) ids.insert(ids.end(), {v, above(random), v, above(random)});
    const int pairs = static_cast<int>(ids.size() / 2);
    if (!pairByPair) return Graph(quiet, vertexCount, pairs, ids.data(), directed);
    Graph g(quiet, vertexCount, directed);
    for (int i = 0; i < pairs; ++i) g.insertEdge(ids[2 * i], ids[2 * i + 1]);
    return g;
}

// Vertex 0 with an edge to every other vertex, added one by one, so that its
// list lies in many runs; and from each of those to 0.
Graph star(int vertexCount) {
    Graph g(quiet, vertexCount, true);
    for (int v = 1; v < vertexCount; ++v) g.insertEdge(0, v);
    // These edges lead back to a vertex already found, so the search returns from each neighbour
    // at once and must take up 0's long list where it left it, 299999 times for the graph used
    // below.
    for (int v = 1; v < vertexCount; ++v) g.insertEdge(v, 0);
    return g;
}

// Graphs with more cells than the cache holds, so that a quiet depth-first
// search goes on over a copy of the lists: it must reach what the observed
// search reaches, each vertex from the same vertex, wherever it moves to
// the copy (in the first root's tree, in a later root's, or at the start).
TEST(QuietPaths, LargeGraphsAreSearchedDepthFirstAsAnObserverHearsThem) {
    // In the case with six roots, root 3 reaches only the cycle of ten, and 1500 then starts among
    // the random pairs. Roots 20, 21 and 999 start trees after that, as no edge leads to them, and
    // the second 3 is a root that has already been reached.
    const struct {
        const char* name;
        Graph g;
        std::vector<int> roots;
    } cases[] = {
        {"one root", largeGraph(40000, 0, 400000, true, false), {0}},
        {"one root, pair by pair", largeGraph(40000, 0, 400000, true, true), {0}},
        {"undirected", largeGraph(40000, 0, 200000, false, true), {17}},
        {"a small tree, then a large one, then more",
         largeGraph(40000, 1000, 400000, true, false),
         {3, 1500, 20, 3, 21, 999}},
        {"a star, pair by pair", star(300000), {0}},
    };
    for (const auto& c : cases) {
        const Graph& g = c.g;
        // Its edges are counted below to show that the search was a large one: more than an eighth
        // of the vertices, which is 5000 of 40000 or 37500 of the star's 300000.
        TreeEdges heard;
        const Paths quietly(g, c.roots, SearchKind::depthFirst);
        const Paths observed(g, c.roots, SearchKind::depthFirst, heard);
        // An observer takes the search over the graph's own cells.
        ASSERT_GT(heard.edges.size(), static_cast<std::size_t>(g.vertexCount() / 8)) << c.name;
        for (int v = 0; v < g.vertexCount(); ++v) {
            ASSERT_EQ(quietly.reaches(v), observed.reaches(v)) << c.name << ", vertex " << v;
            ASSERT_EQ(quietly.predecessor(v), observed.predecessor(v))
                << c.name << ", vertex " << v;
            // A depth-first search gives no distances, so the answer is -1 even for a reached
            // vertex.
            ASSERT_EQ(quietly.distance(v), -1) << c.name << ", vertex " << v;
        }
        EXPECT_FALSE(quietly.stopped()) << c.name;
        // With several roots, getRoot answers with the first of the list.
        EXPECT_EQ(quietly.getRoot(), c.roots.front()) << c.name;
        // Its edges are not read; passing it is what makes the second search below an observed
        // one.
        TreeEdges heardAll;
        const Paths forest(g, varnel::everyVertex, SearchKind::depthFirst);
        const Paths observedForest(g, varnel::everyVertex, SearchKind::depthFirst, heardAll);
        for (int v = 0; v < g.vertexCount(); ++v) {
            ASSERT_TRUE(forest.reaches(v)) << c.name << ", every vertex, vertex " << v;
            ASSERT_EQ(forest.predecessor(v), observedForest.predecessor(v))
                << c.name << ", every vertex, vertex " << v;
        }
    }
}

}  // namespace
