#include "graph/Graph.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoutCapture.h"

using varnel::Graph;
using varnel::Node;
using varnel::quiet;

namespace {

// Walks the cells getAdjVertices() hands out. That call also writes a trace, so it runs under a
// capture of its own, which lets a test call this between two takes of its own capture. An empty
// list and a vertex out of range both give an empty vector, as both give a null first cell.
std::vector<int> listOf(const Graph& g, int vid) {
    CoutCapture quiet;
    std::vector<int> ids;
    for (const Node* cell = g.getAdjVertices(vid); cell != nullptr; cell = cell->next) {
        ids.push_back(cell->id);
    }
    return ids;
}

// Has its own capture too, so the result is printAdj()'s text alone, even when the calling test is
// already capturing.
std::string listingOf(const Graph& g) {
    CoutCapture capture;
    g.printAdj();
    return capture.take();
}

// One refused addEdge() call: the size of the graph, the edge tried, and the whole line expected,
// its newline included.
struct RefusedEdge {
    int vertexCount;
    int va;
    int vb;
    const char* line;
};

class RefusedEdgeTest : public ::testing::TestWithParam<RefusedEdge> {};

TEST_P(RefusedEdgeTest, WritesOneLineAndChangesNothing) {
    const RefusedEdge& c = GetParam();
    Graph g(c.vertexCount, true);
    // The listing is compared as text before and after, so a cell added to the list of some other
    // vertex would show as well.
    const std::string before = listingOf(g);

    CoutCapture capture;
    g.addEdge(c.va, c.vb);

    EXPECT_EQ(capture.take(), c.line);
    // An edge refused for its range or as a loop is not counted, whereas a refused duplicate is;
    // see DuplicateIsRefusedButCounted.
    EXPECT_EQ(g.edgeCount(), 0);
    EXPECT_EQ(listingOf(g), before);
}

// The range is checked before the loop: 0, 0 in a graph of no vertices and 3, 3 in a graph of
// three are both loops, yet are reported as out of bounds, while 2, 2 is in range and is reported
// as a loop. The upper bound written is the vertex count less one, hence -1 for the empty graph.
INSTANTIATE_TEST_SUITE_P(
    Graph, RefusedEdgeTest,
    ::testing::Values(RefusedEdge{0, 0, 0, "AddEdge: edge 0, 0is out of bounds 0, -1. Abort.\n"},
                      RefusedEdge{3, 2, 2,
                                  "AddEdge: edge 2, 2is a self-referencing loop. Abort.\n"},
                      RefusedEdge{3, 3, 3, "AddEdge: edge 3, 3is out of bounds 0, 2. Abort.\n"},
                      RefusedEdge{3, -1, 2, "AddEdge: edge -1, 2is out of bounds 0, 2. Abort.\n"},
                      RefusedEdge{3, 0, 3, "AddEdge: edge 0, 3is out of bounds 0, 2. Abort.\n"},
                      RefusedEdge{3, 1, -7, "AddEdge: edge 1, -7is out of bounds 0, 2. Abort.\n"}));

TEST(Graph, DirectedEdgesKeepTheirOrderAndDirection) {
    Graph g(3, true);
    CoutCapture capture;
    g.addEdge(0, 2);
    g.addEdge(0, 1);
    g.addEdge(1, 0);
    EXPECT_EQ(capture.take(), "");

    // The list keeps the order of the calls, not of the ids: 2 was added before 1.
    EXPECT_EQ(listOf(g, 0), (std::vector<int>{2, 1}));
    EXPECT_EQ(listOf(g, 1), (std::vector<int>{0}));
    // Vertex 2 is the target of 0, 2 but has no edge of its own, so its list is empty and its
    // degree below is 0.
    EXPECT_EQ(listOf(g, 2), (std::vector<int>{}));
    EXPECT_EQ(g.edgeCount(), 3);
    EXPECT_EQ(g.degree(0), 2);
    EXPECT_EQ(g.degree(2), 0);
}

TEST(Graph, DuplicateIsRefusedButCounted) {
    Graph g(3, true);
    CoutCapture capture;
    g.addEdge(0, 1);
    g.addEdge(0, 1);
    EXPECT_EQ(capture.take(),
              "addAdj(): duplicate adjacency 1 already exists for 0. Ignorning add for 1\n");
    EXPECT_EQ(listOf(g, 0), (std::vector<int>{1}));
    // The count goes up for each edge that passes the range and loop checks, before the duplicate
    // is found, so two calls count 2 with one cell in the list.
    EXPECT_EQ(g.edgeCount(), 2);
}

TEST(Graph, DuplicateFoundAtTheEndOfALongerList) {
    Graph g(4, true);
    CoutCapture capture;
    g.addEdge(0, 1);
    g.addEdge(0, 2);
    g.addEdge(0, 3);
    // Only the last cell of 1, 2, 3 matches, so a search for duplicates that stopped one cell
    // early would add a second 3.
    g.addEdge(0, 3);
    EXPECT_EQ(capture.take(),
              "addAdj(): duplicate adjacency 3 already exists for 0. Ignorning add for 3\n");
    EXPECT_EQ(listOf(g, 0), (std::vector<int>{1, 2, 3}));
}

TEST(Graph, UndirectedEdgeIsStoredBothWays) {
    Graph g(2, false);
    CoutCapture capture;
    g.addEdge(0, 1);
    EXPECT_EQ(listOf(g, 0), (std::vector<int>{1}));
    EXPECT_EQ(listOf(g, 1), (std::vector<int>{0}));
    EXPECT_EQ(capture.take(), "");

    g.addEdge(1, 0);
    // The edge 1, 0 is tried on the list of 1 first and then on the list of 0. Both already have
    // it, so there are two lines, in that order.
    EXPECT_EQ(capture.take(),
              "addAdj(): duplicate adjacency 0 already exists for 1. Ignorning add for 0\n"
              "addAdj(): duplicate adjacency 1 already exists for 0. Ignorning add for 1\n");
    EXPECT_EQ(listOf(g, 0), (std::vector<int>{1}));
    EXPECT_EQ(listOf(g, 1), (std::vector<int>{0}));
    // An undirected edge counts once for each call, not once for each list it is stored on: two
    // calls make 2, the refused one included.
    EXPECT_EQ(g.edgeCount(), 2);
}

TEST(Graph, UndirectedEdgeWithOneSideThereAddsTheOther) {
    const struct {
        int va;
        int vb;
        const char* wrote;
    } cases[] = {
        {1, 0, "addAdj(): duplicate adjacency 0 already exists for 1. Ignorning add for 0\n"},
        {0, 1, "addAdj(): duplicate adjacency 1 already exists for 0. Ignorning add for 1\n"},
    };
    for (const auto& c : cases) {
        Graph g(2, false);
        CoutCapture capture;
        // addAdj() stores the one direction it is given, even in an undirected graph, which is how
        // a half-present edge can be made. With 1, 0 stored first, addEdge(0, 1) puts 1 on the
        // list of 0 silently and then finds 0 already on the list of 1, so one line is written.
        g.addAdj(c.va, c.vb);
        g.addEdge(0, 1);
        EXPECT_EQ(capture.take(), c.wrote);
        EXPECT_EQ(listOf(g, 0), (std::vector<int>{1}));
        EXPECT_EQ(listOf(g, 1), (std::vector<int>{0}));
    }
}

// Ids whose Fibonacci hash falls in the given slot of a table of 2^bits slots,
// the table a long list's ids are kept in.
std::vector<int> idsHashedTo(std::uint64_t slot, unsigned bits, int below, std::size_t count) {
    std::vector<int> ids;
    // Ids start at 1 because they go on the list of vertex 0, where 0 itself would be refused as a
    // loop.
    for (int id = 1; id < below && ids.size() < count; ++id) {
        const std::uint64_t hash = static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ULL;
        // The product wraps modulo 2^64, and its top bits are the slot. With 8 bits the shift is
        // 56: id 1 has the top byte 0x9E, which is slot 158, and id 2 has 0x3C, slot 60. Bits must
        // be from 1 to 64, since a shift by 64 is undefined.
        if (hash >> (64 - bits) == slot) ids.push_back(id);
    }
    return ids;
}

// A list of 128 cells gets a table of 256 slots. Two ids that hash to the
// slot before the last, then two that hash to the last, make probes step
// past the table's end, both when they are put in and when they are looked
// for; each pair is looked for as soon as it is in.
TEST(Graph, LongListFindsIdsThatWrapPastTheTablesEnd) {
    constexpr int vertexCount = 100000;
    const std::vector<int> beforeLast = idsHashedTo(254, 8, vertexCount, 2);
    const std::vector<int> last = idsHashedTo(255, 8, vertexCount, 2);
    // The search for ids gives fewer than asked if it runs out below vertexCount. Without these
    // checks the test could pass with no probe ever reaching the end of the table.
    ASSERT_EQ(beforeLast.size(), 2U);
    ASSERT_EQ(last.size(), 2U);

    Graph g(vertexCount, true);
    CoutCapture capture;
    // The others, one to each slot from 20 to 159, stay clear of the end.
    for (std::uint64_t slot = 20; slot < 160; ++slot) {
        const std::vector<int> filler = idsHashedTo(slot, 8, vertexCount, 1);
        ASSERT_EQ(filler.size(), 1U);
        g.addEdge(0, filler.front());
    }
    std::vector<int> added;
    // If probes go slot by slot, the first pair takes slots 254 and 255, and the second, finding
    // 255 full, goes on to 0 and 1. The second pass also looks again for the first pair, now that
    // more ids stand behind it.
    for (const std::vector<int>* pair : {&beforeLast, &last}) {
        for (const int id : *pair) g.addEdge(0, id);
        // Taking here also empties the capture, so each check below sees one refusal only.
        ASSERT_EQ(capture.take(), "");
        added.insert(added.end(), pair->begin(), pair->end());
        for (const int id : added) {
            g.addEdge(0, id);
            EXPECT_EQ(capture.take(), "addAdj(): duplicate adjacency " + std::to_string(id) +
                                          " already exists for 0. Ignorning add for " +
                                          std::to_string(id) + "\n");
        }
    }
    // 140 fillers and two pairs make 144: none of the repeated adds left a cell.
    EXPECT_EQ(g.degree(0), 144);
}

TEST(Graph, AddAdjRefusesADuplicate) {
    Graph g(2, true);
    CoutCapture capture;
    g.addAdj(0, 1);
    g.addAdj(0, 1);
    EXPECT_EQ(capture.take(),
              "addAdj(): duplicate adjacency 1 already exists for 0. Ignorning add for 1\n");
    EXPECT_EQ(listOf(g, 0), (std::vector<int>{1}));
}

TEST(Graph, AddAdjChecksRangeButNotLoops) {
    Graph g(3, true);
    CoutCapture capture;
    g.addAdj(1, 5);
    g.addAdj(-2, 0);
    EXPECT_EQ(capture.take(),
              "addAdj: edge 1, 5 is out of bounds 0, 2. Abort.\n"
              "addAdj: edge -2, 0 is out of bounds 0, 2. Abort.\n");
    // A loop is refused by addEdge() alone; addAdj() stores it without a word.
    g.addAdj(1, 1);
    EXPECT_EQ(capture.take(), "");
    EXPECT_EQ(listOf(g, 1), (std::vector<int>{1}));
}

TEST(Graph, GetAdjVerticesTracesTheList) {
    Graph g(4, true);
    CoutCapture capture;
    g.addEdge(2, 0);
    g.addEdge(2, 3);

    const Node* first = g.getAdjVertices(2);
    EXPECT_EQ(capture.take(), "getAdjVertices() find vertices adjacent to 2: 0, 3, \n");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 0);

    // A vertex with no neighbours and a vertex out of range both answer null; only the text
    // written tells them apart.
    EXPECT_EQ(g.getAdjVertices(1), nullptr);
    EXPECT_EQ(capture.take(), "getAdjVertices() find vertices adjacent to 1: \n");

    EXPECT_EQ(g.getAdjVertices(9), nullptr);
    // The opening words are written before the range is checked, so the refusal follows them on
    // the same line.
    EXPECT_EQ(capture.take(),
              "getAdjVertices() find vertices adjacent to 9: getAdjVertices: vertex 9 is out of "
              "bounds 0, 3. Abort.\n");
}

// A line many times longer than the graph's line buffer, with ids of every
// width crossing its boundaries, comes out whole.
TEST(Graph, LongListLineComesOutWhole) {
    constexpr int vertexCount = 100000;
    Graph g(vertexCount, true);
    CoutCapture capture;
    std::string expected = "getAdjVertices() find vertices adjacent to 0: ";
    for (int i = 1; i < 3000; ++i) {
        // 7919 shares no factor with 100000, so the ids are all different and none is refused as a
        // duplicate. The largest product, 2999 * 7919 = 23749081, fits an int.
        const int id = (i * 7919) % vertexCount;
        if (id == 0) continue;
        g.addEdge(0, id);
        expected += std::to_string(id) + ", ";
    }
    // Empties the capture, so that the comparison below sees the trace alone.
    capture.take();
    g.getAdjVertices(0);
    EXPECT_EQ(capture.take(), expected + "\n");
}

// A buffer under std::cout that fails either every write or every flush.
class FailingBuffer : public std::stringbuf {
public:
    explicit FailingBuffer(bool writesFail) : writesFail_(writesFail) {}

protected:
    // Taking fewer characters than offered is how a stream buffer reports a failed write.
    // Characters put one at a time with sputc() do not come through here.
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        return writesFail_ ? 0 : std::stringbuf::xsputn(text, size);
    }
    // Succeeds when writes are the ones to fail, so each mode tests one cause only.
    int sync() override { return writesFail_ ? 0 : -1; }

private:
    bool writesFail_;
};

// A line the graph writes to a standard output that fails, at its hand-over
// or at its flush, leaves the stream marked bad, as a stream's own write would.
TEST(Graph, FailedWriteOrFlushOfATraceMarksStandardOutput) {
    Graph g(3, true);
    {
        CoutCapture quiet;
        g.addEdge(0, 1);
    }
    for (const bool writesFail : {false, true}) {
        FailingBuffer failing(writesFail);
        std::streambuf* const previous = std::cout.rdbuf(&failing);
        g.getAdjVertices(0);
        // Read before the buffer is put back, because rdbuf() with an argument also clears the
        // stream's state. The check itself waits until std::cout works again, so that a failure
        // can be printed.
        const bool marked = std::cout.bad();
        std::cout.rdbuf(previous);
        std::cout.clear();
        EXPECT_TRUE(marked) << (writesFail ? "write" : "flush");
    }
}

// A buffer under std::cout that writes '|' where it is flushed.
class FlushMarkingBuffer : public std::stringbuf {
protected:
    int sync() override {
        // Put into the same text as the output, so the mark stands exactly where the flush came.
        sputc('|');
        return 0;
    }
};

// Every line the graph writes, diagnostic, listing or trace, is flushed as it
// ends, so that it is out before whatever the program does next.
TEST(Graph, FlushesEveryLineItEnds) {
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and each builds the graph it
        // needs.
        void (*write)();
        const char* wrote;
    } cases[] = {
        {"negative count",
         [] {
             // The exception is swallowed here, as the case is about the line: it must be written
             // and flushed before the constructor throws.
             try {
                 Graph g(-3, true);
             } catch (const std::invalid_argument&) {
             }
         },
         "Graph constructor: vertex count -3 is negative. Abort.\n|"},
        {"listing", [] { Graph(1, true).printAdj(); },
         "\nAdjacencies: All Vertices and their respective adj lists:\n|0-> \n|"},
        {"trace",
         [] {
             Graph g(2, true);
             g.addEdge(0, 1);
             g.getAdjVertices(0);
         },
         "getAdjVertices() find vertices adjacent to 0: 1, \n|"},
        {"refusals",
         [] {
             Graph g(2, true);
             g.addEdge(1, 1);
             g.addEdge(0, 2);
             g.addEdge(0, 1);
             g.addEdge(0, 1);
             g.addAdj(0, 5);
             g.degree(2);
             g.getAdjVertices(-1);
         },
         "AddEdge: edge 1, 1is a self-referencing loop. Abort.\n|"
         "AddEdge: edge 0, 2is out of bounds 0, 1. Abort.\n|"
         "addAdj(): duplicate adjacency 1 already exists for 0. Ignorning add for 1\n|"
         "addAdj: edge 0, 5 is out of bounds 0, 1. Abort.\n|"
         "degree(): vertex 2 is out of bounds 0, 1. Abort.\n|"
         "getAdjVertices() find vertices adjacent to -1: getAdjVertices: vertex -1 is out of "
         "bounds 0, 1. Abort.\n|"},
    };
    for (const auto& c : cases) {
        FlushMarkingBuffer marking;
        std::streambuf* const previous = std::cout.rdbuf(&marking);
        c.write();
        // Put back before the comparison, which may itself print to standard output, and before
        // the marking buffer is destroyed at the end of the pass.
        std::cout.rdbuf(previous);
        EXPECT_EQ(marking.str(), c.wrote) << c.what;
    }
}

// Once standard output is marked bad, the graph's lines, like a stream's own
// writes, leave nothing more in its buffer.
TEST(Graph, StandardOutputMarkedBadTakesNoMoreLines) {
    Graph g(2, true);
    CoutCapture capture;
    g.addEdge(0, 1);
    std::cout.setstate(std::ios::badbit);
    g.getAdjVertices(0);
    g.printAdj();
    // Makes std::cout usable again for the tests that follow; the text was refused while it was
    // bad, not held back.
    std::cout.clear();
    EXPECT_EQ(capture.take(), "");
}

TEST(Graph, PrintAdjListsEveryVertex) {
    Graph g(3, true);
    CoutCapture capture;
    g.addEdge(0, 1);
    g.addEdge(0, 2);
    g.addEdge(1, 2);
    EXPECT_EQ(listingOf(g),
              "\nAdjacencies: All Vertices and their respective adj lists:\n"
              "0-> 1, 2, \n"
              "1-> 2, \n"
              "2-> \n");
    // With no vertices only the heading is written.
    EXPECT_EQ(listingOf(Graph(0, true)),
              "\nAdjacencies: All Vertices and their respective adj lists:\n");
}

// The lines are numbered by a counter kept as text, which must carry across
// every power of ten.
TEST(Graph, PrintAdjNumbersLinesPastEachPowerOfTen) {
    // Ids run from 0 to 100000, so the number grows a digit at 10, 100, 1000, 10000 and, on the
    // last line, 100000.
    const int vertices = 100001;
    Graph g(vertices, true);
    CoutCapture capture;
    g.addEdge(vertices - 1, 9);
    std::string expected = "\nAdjacencies: All Vertices and their respective adj lists:\n";
    for (int v = 0; v < vertices; ++v) expected += std::to_string(v) + "-> \n";
    // Goes in before the final newline, turning the last line into "100000-> 9, ". A list on the
    // last vertex shows that numbers and lists are still in step there.
    expected.insert(expected.size() - 1, "9, ");
    EXPECT_EQ(listingOf(g), expected);
}

// Ids are written from a table of digit pairs up to three digits and by
// counting beyond: each width's first and last ids come out whole, in the
// trace of a list and in the listing.
TEST(Graph, ListsWriteIdsAtTheEdgesOfEveryWidth) {
    const int vertices = 100001;
    Graph g(quiet, vertices, true);
    std::string ids;
    for (const int id : {0, 1, 9, 10, 11, 99, 100, 101, 999, 1000, 1001, 9999, 10000, 65535, 65536,
                         99999, 100000}) {
        g.insertEdge(3, id);
        ids += std::to_string(id) + ", ";
    }
    CoutCapture capture;
    g.getAdjVertices(3);
    EXPECT_EQ(capture.take(), "getAdjVertices() find vertices adjacent to 3: " + ids + "\n");
    const std::string listing = listingOf(g);
    EXPECT_NE(listing.find("\n3-> " + ids + "\n"), std::string::npos);
}

TEST(Graph, DegreeOutOfRange) {
    Graph g(2, true);
    CoutCapture capture;
    // -1 marks a vertex out of range, as 0 is a valid degree.
    EXPECT_EQ(g.degree(2), -1);
    EXPECT_EQ(g.degree(-1), -1);
    EXPECT_EQ(capture.take(),
              "degree(): vertex 2 is out of bounds 0, 1. Abort.\n"
              "degree(): vertex -1 is out of bounds 0, 1. Abort.\n");
}

TEST(Graph, NegativeVertexCountRaises) {
    CoutCapture capture;
    try {
        Graph g(-3, true);
        FAIL() << "no error raised";
    } catch (const std::invalid_argument& error) {
        // The exception's text leaves out the count; the line written to standard output gives it.
        EXPECT_STREQ(error.what(), "Graph constructor: vertex count is negative. Abort.");
    }
    EXPECT_EQ(capture.take(), "Graph constructor: vertex count -3 is negative. Abort.\n");
}

TEST(Graph, EdgeArrayConstructorAddsPairsInOrder) {
    // Read as pairs: 0, 2 and 0, 1 are stored, 1, 1 is a loop, the second 0, 2 is a duplicate and
    // 3, 0 is out of range. A refused pair does not stop the ones after it.
    const int edges[] = {0, 2, 0, 1, 1, 1, 0, 2, 3, 0};
    CoutCapture capture;
    Graph g(3, 5, edges, true);
    EXPECT_EQ(capture.take(),
              "AddEdge: edge 1, 1is a self-referencing loop. Abort.\n"
              "addAdj(): duplicate adjacency 2 already exists for 0. Ignorning add for 2\n"
              "AddEdge: edge 3, 0is out of bounds 0, 2. Abort.\n");
    EXPECT_EQ(listOf(g, 0), (std::vector<int>{2, 1}));
    // Two stored edges and the duplicate make 3; the loop and the edge out of range are not
    // counted.
    EXPECT_EQ(g.edgeCount(), 3);
}

}  // namespace
