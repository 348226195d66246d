#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "CoutCapture.h"
#include "draw/DotDocument.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Paths;
using varnel::writeDot;

namespace {

// An undirected graph: 0 - 1, 1 - 2, 0 - 2, and 3 alone.
void addTriangle(Graph& g) {
    g.addEdge(0, 1);
    g.addEdge(1, 2);
    g.addEdge(2, 0);
}

TEST(DotDocument, UndirectedGraphDrawsEachEdgeOnce) {
    CoutCapture capture;
    Graph g(4, false);
    addTriangle(g);
    capture.take();
    std::ostringstream dot;
    writeDot(dot, g);
    EXPECT_EQ(dot.str(),
              "graph varnel {\n"
              "  node [shape=circle];\n"
              "  0;\n"
              "  1;\n"
              "  2;\n"
              "  3;\n"
              "  0 -- {1 2};\n"
              "  1 -- 2;\n"
              "}\n");
    EXPECT_EQ(capture.take(), "");
}

TEST(DotDocument, BreadthFirstSearchOfAnUndirectedGraph) {
    CoutCapture capture;
    Graph g(4, false);
    addTriangle(g);
    const Paths found(&g, 2, true);
    capture.take();
    std::ostringstream dot;
    writeDot(dot, g, found);
    EXPECT_EQ(dot.str(),
              "graph varnel {\n"
              "  label=\"breadth-first search from 2\";\n"
              "  labelloc=t;\n"
              "  node [shape=circle];\n"
              "  0;\n"
              "  1;\n"
              "  2 [shape=doublecircle];\n"
              "  3 [color=grey, fontcolor=grey];\n"
              "  0 -- 1;\n"
              "  0 -- 2 [style=bold];\n"
              "  1 -- 2 [style=bold];\n"
              "}\n");
    EXPECT_EQ(capture.take(), "");
}

// Vertices beyond those the search covered are drawn as not reached, and
// asking about them writes no diagnostic.
TEST(DotDocument, GraphLargerThanItsSearch) {
    CoutCapture capture;
    Graph small(2, true);
    small.addEdge(0, 1);
    const Paths found(&small, 0, false);
    Graph big(3, true);
    big.addEdge(0, 1);
    big.addEdge(1, 2);
    capture.take();
    std::ostringstream dot;
    writeDot(dot, big, found);
    EXPECT_EQ(dot.str(),
              "digraph varnel {\n"
              "  label=\"depth-first search from 0\";\n"
              "  labelloc=t;\n"
              "  node [shape=circle];\n"
              "  0 [shape=doublecircle];\n"
              "  1;\n"
              "  2 [color=grey, fontcolor=grey];\n"
              "  0 -> 1 [style=bold];\n"
              "  1 -> 2;\n"
              "}\n");
    EXPECT_EQ(capture.take(), "");
}

// A stream buffer that takes nothing.
class Refusing : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(DotDocument, FailedWriteSetsBadbit) {
    Graph g(1, true);
    Refusing refusing;
    std::ostream out(&refusing);
    ASSERT_TRUE(out.good());
    writeDot(out, g);
    EXPECT_TRUE(out.bad());
}

// Takes every byte, but fails every flush.
class FailingFlush : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
    int sync() override { return -1; }
};

// A flush on the way that fails is a failed write: the stream is bad when
// writeDot returns, before any flush of the caller's.
TEST(DotDocument, FailedFlushOnTheWaySetsBadbit) {
    Graph g(20000, true);
    FailingFlush failing;
    std::ostream out(&failing);
    writeDot(out, g);
    EXPECT_TRUE(out.bad());
}

// Takes every byte and notes how many came before each flush.
class FlushRecorder : public std::streambuf {
public:
    std::vector<std::streamsize> betweenFlushes;

protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        taken_ += count;
        return count;
    }
    int_type overflow(int_type ch) override {
        ++taken_;
        return traits_type::not_eof(ch);
    }
    int sync() override {
        betweenFlushes.push_back(taken_);
        taken_ = 0;
        return 0;
    }

private:
    std::streamsize taken_ = 0;
};

// A long document leaves in pieces of a few tens of KiB: neither held whole
// nor flushed line by line.
TEST(DotDocument, LongDocumentIsFlushedEveryFewTensOfKiB) {
    Graph g(100000, true);
    FlushRecorder recorder;
    std::ostream out(&recorder);
    writeDot(out, g);
    const std::vector<std::streamsize>& pieces = recorder.betweenFlushes;
    ASSERT_GE(pieces.size(), 5u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_GE(pieces[i], 8 << 10) << "flush " << i;
        EXPECT_LE(pieces[i], 128 << 10) << "flush " << i;
    }
}

}  // namespace
