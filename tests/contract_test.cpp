// What the library's headers promise a caller, held to: observers that
// define any of the calls, derived from SearchObserver or not; the
// constructors that braces and lists of roots pick; searches added to a
// Paths, whose answers agree.

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CoutCapture.h"
#include "graph/Graph.h"
#include "paths/NamedCalls.h"
#include "paths/Paths.h"
#include "paths/UndirectedSearch.h"

using varnel::everyVertex;
using varnel::Graph;
using varnel::Paths;
using varnel::quiet;
using varnel::SearchControl;
using varnel::SearchKind;
using varnel::SearchObserver;

namespace {

using Log = std::vector<std::string>;
// Tests that loop over this hold the same promise to both searches. Where the two answer
// differently, the expected value is picked by kind or taken from a log of the same kind.
constexpr SearchKind kinds[] = {SearchKind::depthFirst, SearchKind::breadthFirst};

// Writes a call as its name and ids with single spaces between, such as "startVertex 4". The tests
// compare these lines as text, and only() looks for the name with a space after it, so both
// overloads must keep to this form.
void note(Log& log, const char* call, int a) {
    log.push_back(std::string(call) + ' ' + std::to_string(a));
}
void note(Log& log, const char* call, int a, int b) {
    log.push_back(std::string(call) + ' ' + std::to_string(a) + ' ' + std::to_string(b));
}

// Every call, as SearchObserver has them.
struct Everything : SearchObserver {
    // The full log that the smaller observers are compared with. There is no forwardEdge or
    // crossEdge among the calls below, so tests of those two bring their own expected lines or
    // counts.
    Log log;
    void startVertex(int r) { note(log, "startVertex", r); }
    void discoverVertex(int v, int from) { note(log, "discoverVertex", v, from); }
    void examineVertex(int v) { note(log, "examineVertex", v); }
    void treeEdge(int va, int vb) { note(log, "treeEdge", va, vb); }
    void nonTreeEdge(int va, int vb) { note(log, "nonTreeEdge", va, vb); }
    void backEdge(int va, int vb) { note(log, "backEdge", va, vb); }
    void forwardOrCrossEdge(int va, int vb) { note(log, "forwardOrCrossEdge", va, vb); }
    void grayTargetEdge(int va, int vb) { note(log, "grayTargetEdge", va, vb); }
    void blackTargetEdge(int va, int vb) { note(log, "blackTargetEdge", va, vb); }
    void finishVertex(int v, int from) { note(log, "finishVertex", v, from); }
    void dequeueVertex(int v) { note(log, "dequeueVertex", v); }
    void setDistance(int v, int d) { note(log, "setDistance", v, d); }
};

// Observers of a few calls each, none derived from SearchObserver; some
// const, some returning SearchControl.
struct TreeOnly {
    // Defines one call and inherits nothing, so its log has to equal the treeEdge lines of the
    // full log, in the same order.
    Log log;
    void treeEdge(int va, int vb) { note(log, "treeEdge", va, vb); }
};
struct BackOnly {
    Log log;
    // Returning proceed must leave the walk as a void call does; otherwise this log would differ
    // from the backEdge lines of Everything, whose call returns nothing.
    SearchControl backEdge(int va, int vb) {
        note(log, "backEdge", va, vb);
        return SearchControl::proceed;
    }
};
struct ForwardAndFinish {
    Log log;
    void forwardOrCrossEdge(int va, int vb) { note(log, "forwardOrCrossEdge", va, vb); }
    void finishVertex(int v, int from) { note(log, "finishVertex", v, from); }
};
struct GrayOnly {
    Log log;
    void grayTargetEdge(int va, int vb) { note(log, "grayTargetEdge", va, vb); }
};
struct BlackAndDequeue {
    Log log;
    void blackTargetEdge(int va, int vb) { note(log, "blackTargetEdge", va, vb); }
    void dequeueVertex(int v) { note(log, "dequeueVertex", v); }
};
struct StartAndDistance {
    // A pointer, so that the const calls below can write to a log outside the object. The caller
    // has to set it, which is why this type does not go through heard(): that default-constructs
    // its observer and returns the log by value.
    Log* log;
    void startVertex(int r) const { note(*log, "startVertex", r); }
    void setDistance(int v, int d) const { note(*log, "setDistance", v, d); }
};
struct VerticesAndNonTree {
    Log log;
    void discoverVertex(int v, int from) { note(log, "discoverVertex", v, from); }
    void examineVertex(int v) { note(log, "examineVertex", v); }
    void nonTreeEdge(int va, int vb) { note(log, "nonTreeEdge", va, vb); }
};

// Keeps the lines whose call is one of calls, in the order they were heard, so that two filtered
// logs compare in sequence and not just in content. A name listed twice in calls would keep its
// lines twice.
Log only(const Log& log, const std::vector<std::string>& calls) {
    Log kept;
    for (const std::string& line : log) {
        for (const std::string& call : calls) {
            // The space is part of the comparison, so a name matches whole and not as the
            // beginning of a longer one.
            if (line.compare(0, call.size() + 1, call + ' ') == 0) kept.push_back(line);
        }
    }
    return kept;
}

// 0->1, 1->2, 2->0, 0->3, 3->2, 4->3: a back edge, a cross edge, a forward
// edge from 0 to 2 in breadth-first terms, and a tree of its own from 4.
Graph mixed() {
    Graph g(quiet, 5, true);
    // The order of insertion matters. Vertex 0 walks 1, then 3, then 2, so depth first 2 is
    // reached through 1 and has finished when 3->2 and 0->2 are looked at; with 0->2 first it
    // would be a tree edge. Naming std::pair once gives the braced list its element type.
    for (const auto& [va, vb] : {std::pair{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 2}, {4, 3}, {0, 2}}) {
        g.insertEdge(va, vb);
    }
    return g;
}

template <typename Observer>
Log heard(const Graph& g, SearchKind kind) {
    // Passed as an lvalue, so the log filled during the search, which runs wholly in the
    // constructor of found, can be read from the same object afterwards.
    Observer observer;
    const Paths found(g, everyVertex, kind, observer);
    return observer.log;
}

TEST(Observers, AnyOfTheCallsAreHeardWithoutDerivingFromSearchObserver) {
    const Graph g = mixed();
    for (const SearchKind kind : kinds) {
        const Log all = heard<Everything>(g, kind);
        // Without this, a full log that stayed empty would equal the equally empty logs of the
        // small observers, and the comparisons below would pass having shown nothing.
        ASSERT_FALSE(only(all, {"treeEdge"}).empty());
        EXPECT_EQ(heard<TreeOnly>(g, kind), only(all, {"treeEdge"}));
        EXPECT_EQ(heard<BackOnly>(g, kind), only(all, {"backEdge"}));
        EXPECT_EQ(heard<ForwardAndFinish>(g, kind),
                  only(all, {"forwardOrCrossEdge", "finishVertex"}));
        EXPECT_EQ(heard<GrayOnly>(g, kind), only(all, {"grayTargetEdge"}));
        EXPECT_EQ(heard<BlackAndDequeue>(g, kind), only(all, {"blackTargetEdge", "dequeueVertex"}));
        EXPECT_EQ(heard<VerticesAndNonTree>(g, kind),
                  only(all, {"discoverVertex", "examineVertex", "nonTreeEdge"}));
        Log log;
        // Const here, and its calls are const too: a search has to accept an observer it may not
        // change.
        const StartAndDistance constant{&log};
        const Paths found(g, everyVertex, kind, constant);
        EXPECT_EQ(log, only(all, {"startVertex", "setDistance"}));
    }
    // Each call is made on this graph, so each observer above hears something;
    // and each of the 7 cells is walked once, as a tree edge or not.
    const Log depth = heard<Everything>(g, SearchKind::depthFirst);
    const Log breadth = heard<Everything>(g, SearchKind::breadthFirst);
    for (const char* call : {"startVertex", "discoverVertex", "examineVertex", "treeEdge",
                             "nonTreeEdge", "backEdge", "forwardOrCrossEdge", "finishVertex"}) {
        // Streaming the name tells which call was missing when a check in the loop fails.
        EXPECT_FALSE(only(depth, {call}).empty()) << call;
    }
    for (const char* call :
         {"startVertex", "discoverVertex", "examineVertex", "treeEdge", "nonTreeEdge",
          "grayTargetEdge", "blackTargetEdge", "finishVertex", "dequeueVertex", "setDistance"}) {
        EXPECT_FALSE(only(breadth, {call}).empty()) << call;
    }
    for (const Log& log : {depth, breadth}) {
        // Depth first the tree edges are 0 1, 1 2 and 0 3, and the other four cells are 2 0, 3 2,
        // 0 2 and 4 3. Breadth first 0 reaches 1, 3 and 2 itself, which again makes three and
        // four.
        EXPECT_EQ(only(log, {"treeEdge", "nonTreeEdge"}).size(), 7U);
    }
}

// What each way of writing the roots searches from, as getRoot and the
// vertices reached tell it.
std::string searched(const Paths& found) {
    // The first number is the root the search reports, the first one given, or -1 when there was
    // none. The vertices follow in id order, not in the order reached: roots {2, 0} give "2: 0 1 2
    // 3".
    std::string text = std::to_string(found.getRoot()) + ':';
    for (int v = 0; v < found.vertexCount(); ++v) {
        if (found.reaches(v)) text += ' ' + std::to_string(v);
    }
    return text;
}

TEST(Overloads, EachWayOfWritingTheRootsSearchesFromThoseRoots) {
    // 0->1, 2->3, and 4 alone.
    Graph g(quiet, 5, true);
    g.insertEdge(0, 1);
    g.insertEdge(2, 3);
    const std::vector<int> none;
    const std::vector<int> two = {2, 4};
    for (const SearchKind kind : kinds) {
        // Braces could also initialize a single int: {} would then mean root 0 and give "0: 0 1".
        // The expected "-1:" shows that the empty list of roots was picked. The plain 0 is a case
        // of its own because that literal also converts to a pointer.
        const struct {
            const char* written;
            Paths found;
            const char* expected;
        } cases[] = {
            {"{}", Paths(g, {}, kind), "-1:"},
            {"{2}", Paths(g, {2}, kind), "2: 2 3"},
            {"{2, 0}", Paths(g, {2, 0}, kind), "2: 0 1 2 3"},
            {"2", Paths(g, 2, kind), "2: 2 3"},
            {"0", Paths(g, 0, kind), "0: 0 1"},
            {"empty vector", Paths(g, none, kind), "-1:"},
            {"vector {2, 4}", Paths(g, two, kind), "2: 2 3 4"},
            {"everyVertex", Paths(g, everyVertex, kind), "0: 0 1 2 3 4"},
            {"{} observed", Paths(g, {}, kind, SearchObserver()), "-1:"},
            {"{4} observed", Paths(g, {4}, kind, SearchObserver()), "4: 4"},
            {"3 observed", Paths(g, 3, kind, SearchObserver()), "3: 3"},
        };
        for (const auto& c : cases) EXPECT_EQ(searched(c.found), c.expected) << c.written;
    }
}

TEST(Overloads, NoRootsAreHeardAsNoSearch) {
    Everything observer;
    // The graph is a temporary that ends with this statement, so the answers below are asked for
    // after it is gone.
    const Paths found(mixed(), {}, SearchKind::breadthFirst, observer);
    EXPECT_TRUE(observer.log.empty());
    EXPECT_EQ(found.pathTo(0), std::vector<int>());
    EXPECT_EQ(found.distance(0), -1);
}

// Each reached vertex's path starts at a vertex reached from none, follows
// predecessors, and, where the vertex has a distance, is that many edges
// long, each vertex on it one edge further than the one before.
std::string disagreements(const Paths& found) {
    std::string text;
    for (int v = 0; v < found.vertexCount(); ++v) {
        const std::vector<int> path = found.pathTo(v);
        // A path is empty exactly when the vertex was not reached; the two answers must not part
        // company after a search is added.
        if (found.reaches(v) != !path.empty()) text += "path of " + std::to_string(v) + '\n';
        if (path.empty()) continue;
        if (found.predecessor(path.front()) != -1 || path.back() != v) {
            text += "ends of " + std::to_string(v) + '\n';
        }
        // A negative distance means none was recorded, as for a vertex reached by an added
        // depth-first search, so there is nothing to count along its path.
        if (found.distance(v) < 0) continue;
        for (std::size_t i = 0; i < path.size(); ++i) {
            // The index on the path is the number of edges from its start. The path 4, 3 needs
            // distances 0 and 1; a start without a distance would answer -1 where 0 is due and be
            // reported.
            if (found.distance(path[i]) != static_cast<int>(i)) {
                text += "distance along " + std::to_string(v) + '\n';
            }
        }
    }
    return text;
}

TEST(AddedSearches, AnswersAgreeAfterASecondSearchOfEitherKind) {
    // 0->1->2, 3->1, 4->3: 1 reached from 0, and 3 and 4 out of its reach.
    Graph g(quiet, 5, true);
    for (const auto& [va, vb] : {std::pair{0, 1}, {1, 2}, {3, 1}, {4, 3}}) g.insertEdge(va, vb);
    // Held for the whole loop, because an added search can write its trace to std::cout, as the
    // next test reads it for bfs.
    CoutCapture capture;
    for (const SearchKind first : kinds) {
        for (const bool breadthFirst : {false, true}) {
            for (const int root : {1, 2, 4}) {
                // Made afresh for every combination, so that the added search meets the result of
                // the first search alone and not of an earlier root.
                Paths p(g, 0, first);
                // Taken before the second search, since the values depend on the first: breadth
                // first they are 1 and 2, depth first no distance is kept.
                const std::vector<int> before = {p.distance(1), p.distance(2)};
                if (breadthFirst) {
                    p.bfs(&g, root);
                } else {
                    p.dfs(&g, root);
                }
                const std::string which = std::string(breadthFirst ? "bfs" : "dfs") + " from " +
                                          std::to_string(root) + " after " +
                                          (first == SearchKind::depthFirst ? "dfs" : "bfs");
                EXPECT_EQ(disagreements(p), "") << which;
                // A root reached before keeps what the first search gave it.
                EXPECT_EQ(p.pathTo(2), (std::vector<int>{0, 1, 2})) << which;
                // Roots 1 and 2 already lie in the tree of 0. Searching from 1 again must not make
                // it a start with distance 0, which would leave 2 at odds with its path 0, 1, 2.
                EXPECT_EQ((std::vector<int>{p.distance(1), p.distance(2)}), before) << which;
                // One not reached starts a tree of its own.
                if (root == 4) {
                    // From 4 the search takes 3, then finds 1 already reached and leaves it in the
                    // tree of 0. So 3 is one edge from its own start 4, a distance that a
                    // depth-first search does not record.
                    EXPECT_EQ(p.pathTo(3), (std::vector<int>{4, 3})) << which;
                    EXPECT_EQ(p.distance(3), breadthFirst ? 1 : -1) << which;
                }
            }
        }
    }
    capture.take();
}

TEST(AddedSearches, ABreadthFirstSearchFromAReachedRootWritesItsTraceAndChangesNothing) {
    Graph g(quiet, 3, true);
    g.insertEdge(0, 1);
    g.insertEdge(1, 2);
    CoutCapture capture;
    Paths p(&g, 0, true);
    // Drops the trace of the search from 0, so that the next take() holds that of the added search
    // alone.
    capture.take();
    p.bfs(&g, 1);
    // Vertex 1 is queued and its list read although it was reached before, but there is no
    // "Enqueue 2": 2 was reached too, so the queue runs empty after one vertex.
    EXPECT_EQ(capture.take(),
              "Enqueue 1\nDequeue  1\ngetAdjVertices() find vertices adjacent to 1: 2, \n");
    // Still counted from 0, as the path shows; a search that began anew at 1 would answer 0 here
    // and 1 for vertex 2.
    EXPECT_EQ(p.distance(1), 1);
    EXPECT_EQ(p.getDistanceTo(2), 2);
    EXPECT_EQ(p.pathTo(1), (std::vector<int>{0, 1}));
}

TEST(UndirectedSearch, HearsEachEdgeOnceAndABackEdgeOnlyOnACycle) {
    // A triangle 0 1 2 with a tail 2 3, a lone edge 4 5, and 6 alone.
    Graph g(quiet, 7, false);
    for (const auto& [va, vb] : {std::pair{0, 1}, {1, 2}, {2, 0}, {2, 3}, {4, 5}})
        g.insertEdge(va, vb);
    Everything observer;
    const Paths found = varnel::undirectedDepthFirst(g, everyVertex, observer);
    // Vertex 2 walks 1, 0, 3. The cell to 1 leads back to where it came from and is passed over, 0
    // closes the cycle, and 3 is new. When 0 later meets 2 in its own list, 2 has finished, and
    // that second sighting is not passed on.
    EXPECT_EQ(only(observer.log, {"treeEdge", "nonTreeEdge", "backEdge", "forwardOrCrossEdge"}),
              (Log{"treeEdge 0 1", "treeEdge 1 2", "nonTreeEdge 2 0", "backEdge 2 0",
                   "treeEdge 2 3", "treeEdge 4 5"}));
    // The other calls and the answers are the directed search's.
    Everything directed;
    const Paths plain(g, everyVertex, SearchKind::depthFirst, directed);
    // Only vertex calls are compared: the ordinary search walks both cells of an undirected edge
    // and reports them, so its edge lines are more than those above.
    const std::vector<std::string> vertexCalls = {"startVertex", "discoverVertex", "examineVertex",
                                                  "finishVertex"};
    EXPECT_EQ(only(observer.log, vertexCalls), only(directed.log, vertexCalls));
    for (int v = 0; v < 7; ++v) EXPECT_EQ(found.pathTo(v), plain.pathTo(v)) << v;

    // From one root, and from a list of them, it keeps to their trees.
    TreeOnly tree;
    // Root 4 has a tree of 4 and 5 only, so the triangle must leave no line in the log.
    EXPECT_TRUE(varnel::undirectedDepthFirst(g, 4, tree).reaches(5));
    EXPECT_EQ(tree.log, (Log{"treeEdge 4 5"}));
    EXPECT_FALSE(
        varnel::undirectedDepthFirst(g, std::vector<int>{3, 6}, SearchObserver()).reaches(4));
    // The ids run from 0 to 6, so 7 is the first one out of range. The directed graph after it
    // gets a valid root, so that its direction is the only thing to refuse.
    EXPECT_THROW(varnel::undirectedDepthFirst(g, 7, SearchObserver()), std::out_of_range);
    EXPECT_THROW(varnel::undirectedDepthFirst(Graph(quiet, 2, true), 0, SearchObserver()),
                 std::invalid_argument);
}

TEST(UndirectedSearch, AStopAtABackEdgeEndsTheSearch) {
    Graph g(quiet, 4, false);
    // The edge 0 3 goes in last, so 0 walks its list to 1 first and the cycle is met at 2 while 3
    // is still waiting. That makes 3 the witness that the stop took effect.
    for (const auto& [va, vb] : {std::pair{0, 1}, {1, 2}, {2, 0}, {0, 3}}) g.insertEdge(va, vb);
    BackOnly observer;
    struct StopAtBack {
        SearchControl backEdge(int /*va*/, int /*vb*/) const { return SearchControl::stop; }
    };
    const Paths found = varnel::undirectedDepthFirst(g, 0, StopAtBack());
    EXPECT_TRUE(found.stopped());
    EXPECT_FALSE(found.reaches(3));
    // The same graph with an observer that proceeds: the search runs to its end and hears the
    // triangle's closing edge once, from 2, the end reached later.
    EXPECT_FALSE(varnel::undirectedDepthFirst(g, 0, observer).stopped());
    EXPECT_EQ(observer.log, (Log{"backEdge 2 0"}));
}

// Whichever call of an undirected search returns stop ends it there: no
// later edge is heard, and no later tree starts.
TEST(UndirectedSearch, AStopFromAnyCallEndsTheSearch) {
    // A triangle 0 1 2 with a tail 2 3, a lone edge 4 5, and 6 alone.
    Graph g(quiet, 7, false);
    for (const auto& [va, vb] : {std::pair{0, 1}, {1, 2}, {2, 0}, {2, 3}, {4, 5}})
        g.insertEdge(va, vb);
    // Stops at the call named call whose first id is va and hears the rest with proceed. The order
    // of the members matters, as the cases below fill them by position.
    struct StopAtCall {
        std::string call;
        int va;
        Log log;
        SearchControl at(const char* name, int a, int b) {
            // Noted before the decision, so the call that stops the search is the last line of the
            // log.
            note(log, name, a, b);
            return call == name && va == a ? SearchControl::stop : SearchControl::proceed;
        }
        SearchControl treeEdge(int a, int b) { return at("treeEdge", a, b); }
        SearchControl nonTreeEdge(int a, int b) { return at("nonTreeEdge", a, b); }
        SearchControl backEdge(int a, int b) { return at("backEdge", a, b); }
        SearchControl finishVertex(int v, int from) { return at("finishVertex", v, from); }
    };
    // The log of a search nobody stops, 13 lines. Each case below expects the beginning of it, so
    // a change to the graph or to the order of its edges changes both this list and the counts.
    const Log whole = {"treeEdge 0 1",     "treeEdge 1 2",     "nonTreeEdge 2 0",
                       "backEdge 2 0",     "treeEdge 2 3",     "finishVertex 3 2",
                       "finishVertex 2 1", "finishVertex 1 0", "finishVertex 0 -1",
                       "treeEdge 4 5",     "finishVertex 5 4", "finishVertex 4 -1",
                       "finishVertex 6 -1"};
    // The name "none" matches no call, so that search runs through. For treeEdge the id 2 picks
    // the edge 2 3, the fifth line, and passes over 0 1 and 1 2. finishVertex 0 is the ninth line,
    // the end of the first tree.
    const struct {
        const char* call;
        int va;
        std::size_t heard;  // the calls heard, the stopping one last
    } cases[] = {
        {"none", 0, whole.size()}, {"nonTreeEdge", 2, 3},  {"backEdge", 2, 4},
        {"treeEdge", 2, 5},        {"finishVertex", 3, 6}, {"finishVertex", 0, 9},
    };
    for (const auto& c : cases) {
        StopAtCall observer{c.call, c.va, {}};
        const Paths found = varnel::undirectedDepthFirst(g, everyVertex, observer);
        const auto heard = static_cast<Log::difference_type>(c.heard);
        // Equality with a prefix checks two things at once: nothing is heard after the stop, and
        // nothing before it is lost or moved.
        EXPECT_EQ(observer.log, Log(whole.begin(), whole.begin() + heard)) << c.call << ' ' << c.va;
        EXPECT_EQ(found.stopped(), c.heard < whole.size()) << c.call << ' ' << c.va;
        // Vertex 4 is the root of the second tree. Even the latest stop, as 0 finishes, comes
        // before it, so 4 is reached only when the search was not stopped.
        EXPECT_EQ(found.reaches(4), c.heard == whole.size()) << c.call << ' ' << c.va;
    }
    // It keeps no times, even for an observer that asks for them.
    struct Timed : SearchObserver, varnel::KeepTimes {};
    const Paths timed = varnel::undirectedDepthFirst(g, everyVertex, Timed());
    // Vertex 6 is the last root, so reaching it shows that the search ran through, and that the -1
    // answers below come from times not kept rather than from a search cut short.
    EXPECT_TRUE(timed.reaches(6));
    EXPECT_EQ(timed.discoveryTime(0), -1);
    EXPECT_EQ(timed.finishTime(0), -1);
}

TEST(Times, KeptOnlyWhenAskedForAndTheyRunOnFromTreeToTree) {
    // 0->1, 2 alone: times 1 to 4 for the first tree, 5 and 6 for 2.
    Graph g(quiet, 3, true);
    g.insertEdge(0, 1);
    struct Timed : SearchObserver, varnel::KeepTimes {};
    const Paths timed(g, everyVertex, SearchKind::depthFirst, Timed());
    std::vector<std::pair<int, int>> times;
    for (int v = 0; v < 3; ++v) times.emplace_back(timed.discoveryTime(v), timed.finishTime(v));
    EXPECT_EQ(times, (std::vector<std::pair<int, int>>{{1, 4}, {2, 3}, {5, 6}}));
    // An id past the last vertex answers -1 as well, the same as a time that was not kept.
    EXPECT_EQ(timed.discoveryTime(3), -1);
    // Breadth-first, 1 is discovered before 0 finishes, and finishes after it.
    const Paths breadth(g, 0, SearchKind::breadthFirst, Timed());
    // One clock counts discoveries and finishes together: 0 is discovered at 1 and 1 at 2, then 0
    // finishes at 3 and 1 at 4. Vertex 2 is not reached from 0 and has no time.
    EXPECT_EQ((std::vector<int>{breadth.discoveryTime(1), breadth.finishTime(0),
                                breadth.finishTime(1), breadth.discoveryTime(2)}),
              (std::vector<int>{2, 3, 4, -1}));
    // Not asked for, not kept; nor by a moved-from search.
    const Paths plain(g, everyVertex, SearchKind::depthFirst, Everything());
    // Everything does not derive from KeepTimes, and listening to the other calls does not bring
    // the times with it.
    EXPECT_EQ(plain.discoveryTime(0), -1);
    Paths moved(g, everyVertex, SearchKind::depthFirst, Timed());
    const Paths taken(std::move(moved));
    EXPECT_EQ(taken.finishTime(2), 6);
    // NOLINTNEXTLINE(bugprone-use-after-move): what a moved-from search answers.
    EXPECT_EQ(moved.finishTime(2), -1);
}

// Each vertex's times, discovery/finish, -1 included.
std::string timesOf(const Paths& found) {
    std::string text;
    for (int v = 0; v < found.vertexCount(); ++v) {
        // Every entry ends with a space, the last one included, so the expected strings end with
        // one too.
        text += std::to_string(found.discoveryTime(v)) + '/' + std::to_string(found.finishTime(v)) +
                ' ';
    }
    return text;
}

// Ends the search as vertex at finishes, and has the times kept.
struct TimedStopAtFinish : varnel::KeepTimes {
    // With -1 no vertex matches and the search runs through. The KeepTimes base comes first when
    // the struct is filled by braces, hence the empty pair before the number in the tests.
    int at;
    SearchControl finishVertex(int v, int /*from*/) const {
        return v == at ? SearchControl::stop : SearchControl::proceed;
    }
};

// A stop leaves each vertex whose search it cut short without a finish time,
// and one it never reached without either; the times go with either move.
TEST(Times, AStopLeavesNoFinishForWhatItCutShortAndAMoveTakesTheTimes) {
    // 0->1->2->3 and 0->4.
    Graph g(quiet, 5, true);
    for (const auto& [va, vb] : {std::pair{0, 1}, {1, 2}, {2, 3}, {0, 4}}) g.insertEdge(va, vb);
    // The clock depth first: 0, 1, 2, 3 are discovered at 1 to 4, then 3, 2 and 1 finish at 5, 6
    // and 7. Vertex 4 takes 8 and 9, and 0 finishes last at 10.
    const char* const whole = "1/10 2/7 3/6 4/5 8/9 ";
    // A vertex has its finish time by the time finishVertex is called: stopping at 2 leaves it
    // 3/6, while 1 and 0, still on the walk, keep -1. Breadth first, stopping at 1 comes after 2
    // was discovered at 5, so 2 stands at 5/-1 and 3 has neither time.
    const struct {
        SearchKind kind;
        int at;
        const char* times;
    } cases[] = {
        {SearchKind::depthFirst, -1, whole},
        {SearchKind::depthFirst, 2, "1/-1 2/-1 3/6 4/5 -1/-1 "},
        {SearchKind::depthFirst, 3, "1/-1 2/-1 3/-1 4/5 -1/-1 "},
        {SearchKind::depthFirst, 0, whole},
        // Breadth-first, 1 and 4 are discovered as 0 is taken from the queue.
        {SearchKind::breadthFirst, 1, "1/4 2/6 5/-1 -1/-1 3/-1 "},
        {SearchKind::breadthFirst, 0, "1/4 2/-1 -1/-1 -1/-1 3/-1 "},
    };
    for (const auto& c : cases) {
        // A search with every time written goes first, so that arrays
        // handed out again hold times, not -1.
        { const Paths before(g, 0, c.kind, TimedStopAtFinish{{}, -1}); }
        const Paths found(g, 0, c.kind, TimedStopAtFinish{{}, c.at});
        // A stop at 0 depth first comes at the very last finish. All the times are there, as in
        // the whole search, and yet the search counts as stopped.
        EXPECT_EQ(found.stopped(), c.at >= 0) << c.at;
        EXPECT_EQ(timesOf(found), c.times) << c.at;
    }
    Paths constructedFrom(g, 0, SearchKind::depthFirst, TimedStopAtFinish{{}, -1});
    const Paths constructed(std::move(constructedFrom));
    Paths assignedFrom(g, 0, SearchKind::depthFirst, TimedStopAtFinish{{}, -1});
    // Holds times of its own before the assignment, from a search of 4 alone, so times that the
    // move failed to replace would show in the comparison.
    Paths assigned(g, 4, SearchKind::breadthFirst, TimedStopAtFinish{{}, -1});
    assigned = std::move(assignedFrom);
    EXPECT_EQ(timesOf(constructed), whole);
    EXPECT_EQ(timesOf(assigned), whole);
}

TEST(Times, ForwardAndCrossEdgesFollowForwardOrCrossAndCanStop) {
    const Graph g = mixed();
    struct Kinds {
        Log log;
        void forwardOrCrossEdge(int va, int vb) { note(log, "forwardOrCrossEdge", va, vb); }
        void forwardEdge(int va, int vb) { note(log, "forwardEdge", va, vb); }
        SearchControl crossEdge(int va, int vb) {
            note(log, "crossEdge", va, vb);
            // Lets 3 2 pass and stops at 4 3, the last cell of the last tree. No further edge is
            // left to be heard, so it is stopped() that tells of the stop.
            return va == 4 ? SearchControl::stop : SearchControl::proceed;
        }
    };
    Kinds kinds;
    const Paths found(g, everyVertex, SearchKind::depthFirst, kinds);
    // Vertex 2 was discovered before 3 and does not lie below it, so 3 2 is a cross edge. It lies
    // below 0 through 1, so 0 2 is a forward edge. Each is announced by the general call first and
    // the precise one after it.
    EXPECT_EQ(kinds.log, (Log{"forwardOrCrossEdge 3 2", "crossEdge 3 2", "forwardOrCrossEdge 0 2",
                              "forwardEdge 0 2", "forwardOrCrossEdge 4 3", "crossEdge 4 3"}));
    EXPECT_TRUE(found.stopped());
}

// Forward and cross edges, each heard by an observer of that call alone; and
// whichever of the three calls returns stop ends the search there, before
// the tree of 4 starts.
TEST(Times, ForwardAndCrossEdgesAreHeardAloneAndEachOfTheirCallsCanStop) {
    const Graph g = mixed();
    struct ForwardOnly {
        Log log;
        void forwardEdge(int va, int vb) { note(log, "forwardEdge", va, vb); }
    };
    struct CrossOnly {
        Log log;
        void crossEdge(int va, int vb) { note(log, "crossEdge", va, vb); }
    };
    // Neither observer derives from KeepTimes or defines forwardOrCrossEdge: defining the one call
    // is enough to hear it.
    EXPECT_EQ(heard<ForwardOnly>(g, SearchKind::depthFirst), (Log{"forwardEdge 0 2"}));
    EXPECT_EQ(heard<CrossOnly>(g, SearchKind::depthFirst), (Log{"crossEdge 3 2", "crossEdge 4 3"}));

    struct StopAtCall {
        const char* call;
        int va;
        Log log;
        SearchControl at(const char* name, int a, int b) {
            note(log, name, a, b);
            // Made into a std::string so that the text is compared; two const char pointers would
            // be compared by address.
            return std::string(call) == name && va == a ? SearchControl::stop
                                                        : SearchControl::proceed;
        }
        SearchControl forwardOrCrossEdge(int a, int b) { return at("forwardOrCrossEdge", a, b); }
        SearchControl forwardEdge(int a, int b) { return at("forwardEdge", a, b); }
        SearchControl crossEdge(int a, int b) { return at("crossEdge", a, b); }
    };
    const Log toCross = {"forwardOrCrossEdge 3 2", "crossEdge 3 2"};
    const Log toForward = {"forwardOrCrossEdge 3 2", "crossEdge 3 2", "forwardOrCrossEdge 0 2",
                           "forwardEdge 0 2"};
    // A stop from forwardOrCrossEdge must also hold back the precise call for the same edge: with
    // 3 the log ends before "crossEdge 3 2", with 0 before "forwardEdge 0 2".
    const struct {
        const char* call;
        int va;
        Log log;
    } cases[] = {
        {"forwardOrCrossEdge", 3, {"forwardOrCrossEdge 3 2"}},
        {"crossEdge", 3, toCross},
        {"forwardOrCrossEdge",
         0,
         {"forwardOrCrossEdge 3 2", "crossEdge 3 2", "forwardOrCrossEdge 0 2"}},
        {"forwardEdge", 0, toForward},
    };
    for (const auto& c : cases) {
        StopAtCall observer{c.call, c.va, {}};
        const Paths found(g, everyVertex, SearchKind::depthFirst, observer);
        EXPECT_TRUE(found.stopped()) << c.call << ' ' << c.va;
        EXPECT_EQ(observer.log, c.log) << c.call << ' ' << c.va;
        // All four stops fall in the tree of 0, so 4, the next root, must stay unreached.
        EXPECT_FALSE(found.reaches(4)) << c.call << ' ' << c.va;
    }
}

TEST(NamedCalls, AnObserverOfFunctionsHearsWhatAClassOfThoseCallsHears) {
    const Graph g = mixed();
    for (const SearchKind kind : kinds) {
        const Log all = heard<Everything>(g, kind);
        Log log;
        // Five of the calls are given and the rest left out, so the search must manage without
        // them just as it does for a class that defines only a few.
        auto observer = varnel::observe(
            varnel::onStartVertex([&](int r) { note(log, "startVertex", r); }),
            varnel::onTreeEdge([&](int va, int vb) { note(log, "treeEdge", va, vb); }),
            varnel::onCrossEdge([&](int va, int vb) { note(log, "crossEdge", va, vb); }),
            varnel::onGrayTargetEdge([&](int va, int vb) { note(log, "grayTargetEdge", va, vb); }),
            varnel::onSetDistance([&](int v, int d) { note(log, "setDistance", v, d); }));
        const Paths found(g, everyVertex, kind, observer);
        EXPECT_EQ(only(log, {"startVertex", "treeEdge", "grayTargetEdge", "setDistance"}),
                  only(all, {"startVertex", "treeEdge", "grayTargetEdge", "setDistance"}));
        // Counted and not compared with all, since Everything does not hear crossEdge. Depth first
        // the two are 3 2 and 4 3; breadth first the function is given but not called.
        EXPECT_EQ(only(log, {"crossEdge"}).size(), kind == SearchKind::depthFirst ? 2U : 0U);
    }
    // A function's SearchControl ends the search; a const observer is heard too.
    int examined = 0;
    // The observer is const, yet its function can count, because it changes examined through a
    // reference and not a value of its own.
    const auto stopAtTwo = varnel::observe(varnel::onExamineVertex([&](int v) {
        ++examined;
        return v == 2 ? SearchControl::stop : SearchControl::proceed;
    }));
    const Paths found(g, 0, SearchKind::depthFirst, stopAtTwo);
    EXPECT_TRUE(found.stopped());
    // Vertices 0, 1 and 2 are examined in that order. The count goes up before the stop is
    // returned, so 2 is included.
    EXPECT_EQ(examined, 3);
}

// An observer of every call, each a function noting its ids in log.
auto everyCallNoted(Log& log) {
    // The name is captured by value because the parameter call is gone once this returns, while
    // the function made here is called later. The log is captured by reference and so has to
    // outlive the observer.
    const auto one = [&log](const char* call) {
        return [&log, call](int a) { note(log, call, a); };
    };
    const auto two = [&log](const char* call) {
        return [&log, call](int a, int b) { note(log, call, a, b); };
    };
    return varnel::observe(
        varnel::onStartVertex(one("startVertex")), varnel::onDiscoverVertex(two("discoverVertex")),
        varnel::onExamineVertex(one("examineVertex")), varnel::onTreeEdge(two("treeEdge")),
        varnel::onNonTreeEdge(two("nonTreeEdge")), varnel::onBackEdge(two("backEdge")),
        varnel::onForwardOrCrossEdge(two("forwardOrCrossEdge")),
        varnel::onForwardEdge(two("forwardEdge")), varnel::onCrossEdge(two("crossEdge")),
        varnel::onGrayTargetEdge(two("grayTargetEdge")),
        varnel::onBlackTargetEdge(two("blackTargetEdge")),
        varnel::onFinishVertex(two("finishVertex")), varnel::onDequeueVertex(one("dequeueVertex")),
        varnel::onSetDistance(two("setDistance")));
}

// Every call made of a function, the observer const or not, is heard with
// the ids, in the order, that a class of those calls hears.
TEST(NamedCalls, EachCallOfFunctionsHearsItsIdsConstOrNot) {
    const Graph g = mixed();
    // The calls that Everything defines. The functions also hear forwardEdge and crossEdge, which
    // have to be filtered out before the logs can be equal, and are checked by themselves.
    const std::vector<std::string> classCalls = {
        "startVertex",     "discoverVertex", "examineVertex",      "treeEdge",
        "nonTreeEdge",     "backEdge",       "forwardOrCrossEdge", "grayTargetEdge",
        "blackTargetEdge", "finishVertex",   "dequeueVertex",      "setDistance"};
    for (const SearchKind kind : kinds) {
        const Log all = heard<Everything>(g, kind);
        // The order is that of the walk: 3 is searched before 0 comes to its last cell, and 4
        // starts a later tree. Breadth first neither call is expected.
        const Log forwardAndCross = kind == SearchKind::depthFirst
                                        ? Log{"crossEdge 3 2", "forwardEdge 0 2", "crossEdge 4 3"}
                                        : Log{};
        Log log;
        auto observer = everyCallNoted(log);
        const Paths found(g, everyVertex, kind, observer);
        // A log of its own, so that lines of the const observer cannot make up for lines the other
        // one missed.
        Log constLog;
        const auto constObserver = everyCallNoted(constLog);
        const Paths constFound(g, everyVertex, kind, constObserver);
        for (const Log* heardLog : {&log, &constLog}) {
            // Compared against the whole of all, unfiltered, so a call missing from classCalls or
            // from the functions would show as a difference.
            EXPECT_EQ(only(*heardLog, classCalls), all);
            EXPECT_EQ(only(*heardLog, {"forwardEdge", "crossEdge"}), forwardAndCross);
        }
    }
}

}  // namespace
