// The marks a drawing adds when asked: the edge kinds of a depth-first search
// and the strongly connected parts, on a directed graph and on an undirected
// one, and nothing of either when nothing is asked or nothing can be marked.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "draw/DotDocument.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::DotMarks;
using varnel::Graph;
using varnel::Paths;
using varnel::quiet;
using varnel::SearchKind;
using varnel::writeDot;

namespace {

using Edges = std::vector<std::pair<int, int>>;

Graph graphOf(int n, bool directed, const Edges& edges) {
    Graph g(quiet, n, directed);
    for (const auto& [va, vb] : edges) g.insertEdge(va, vb);
    return g;
}

std::string drawn(const Graph& g, const Paths& found, bool edgeKinds, bool strongParts) {
    DotMarks marks;
    marks.edgeKinds = edgeKinds;
    marks.strongParts = strongParts;
    std::ostringstream dot;
    writeDot(dot, g, found, marks);
    return dot.str();
}

std::string drawn(const Graph& g, const Paths& found) {
    std::ostringstream dot;
    writeDot(dot, g, found);
    return dot.str();
}

// A triangle 0 1 2 and an edge 3 4, undirected.
const Edges triangleAndEdge = {{0, 1}, {1, 2}, {2, 0}, {3, 4}};

TEST(DotMarks, UndirectedEdgesOffTheTreeAreBackEdgesAndPartsAreConnected) {
    const Graph g = graphOf(5, false, triangleAndEdge);
    const Paths found(g, 0, SearchKind::depthFirst);
    EXPECT_EQ(drawn(g, found, true, true),
              "graph varnel {\n"
              "  label=\"depth-first search from 0\";\n"
              "  labelloc=t;\n"
              "  node [shape=circle];\n"
              "  0 [shape=doublecircle, style=filled, fillcolor=\"/pastel28/1\"];\n"
              "  1 [style=filled, fillcolor=\"/pastel28/1\"];\n"
              "  2 [style=filled, fillcolor=\"/pastel28/1\"];\n"
              "  3 [color=grey, fontcolor=grey, style=filled, fillcolor=\"/pastel28/2\"];\n"
              "  4 [color=grey, fontcolor=grey, style=filled, fillcolor=\"/pastel28/2\"];\n"
              "  0 -- 1 [style=bold];\n"
              "  0 -- 2 [style=dashed, label=\"back\"];\n"
              "  1 -- 2 [style=bold];\n"
              "  3 -- 4;\n"
              "}\n");
}

TEST(DotMarks, ABreadthFirstSearchGivesNoKindsAndNothingAskedChangesNothing) {
    // 0->1, 1->2, 2->0, 0->2: a cycle, a forward edge to depth-first eyes.
    const Graph g = graphOf(4, true, {{0, 1}, {1, 2}, {2, 0}, {0, 2}});
    for (const SearchKind kind : {SearchKind::depthFirst, SearchKind::breadthFirst}) {
        const Paths found(g, 0, kind);
        EXPECT_EQ(drawn(g, found, false, false), drawn(g, found));
    }
    const Paths breadthFirst(g, 0, SearchKind::breadthFirst);
    EXPECT_EQ(drawn(g, breadthFirst, true, false), drawn(g, breadthFirst));
    // Breadth-first, even where both searches grow the same tree.
    const Graph pair = graphOf(2, true, {{0, 1}, {1, 0}});
    const Paths sameTree(pair, 0, SearchKind::breadthFirst);
    EXPECT_EQ(drawn(pair, sameTree, true, false), drawn(pair, sameTree));
    const Paths depthFirst(g, 0, SearchKind::depthFirst);
    const std::string kinds = drawn(g, depthFirst, true, false);
    EXPECT_NE(kinds.find("  2 -> 0 [style=dashed, label=\"back\"];\n"), std::string::npos) << kinds;
    EXPECT_NE(kinds.find("  0 -> 2 [style=dotted, label=\"forward\"];\n"), std::string::npos)
        << kinds;
    // The parts of the whole graph, whatever the search reached: 3 alone.
    const std::string parts = drawn(g, breadthFirst, false, true);
    EXPECT_NE(parts.find("  2 [style=filled, fillcolor=\"/pastel28/1\"];\n"), std::string::npos)
        << parts;
    EXPECT_NE(parts.find("  3 [color=grey, fontcolor=grey];\n"), std::string::npos) << parts;
}

TEST(DotMarks, KindsOnlyForTheTreeOfTheSearchDrawn) {
    // Searched with two vertices, drawn with three: walked again, the search
    // would reach 2, which the search drawn did not.
    const Graph small = graphOf(2, true, {{0, 1}, {1, 0}});
    const Paths found(small, 0, SearchKind::depthFirst);
    const Graph big = graphOf(3, true, {{0, 1}, {1, 0}, {1, 2}, {2, 1}});
    const std::string dot = drawn(big, found, true, true);
    EXPECT_EQ(dot.find("label=\"back\""), std::string::npos) << dot;
    EXPECT_NE(
        dot.find("  2 [color=grey, fontcolor=grey, style=filled, fillcolor=\"/pastel28/1\"];\n"),
        std::string::npos)
        << dot;
    // From several roots, the tree is not one search's from the first.
    const Graph two = graphOf(4, true, {{0, 1}, {1, 0}, {2, 3}, {3, 2}});
    const Paths roots(two, std::vector<int>{0, 2}, SearchKind::depthFirst);
    EXPECT_EQ(drawn(two, roots, true, false), drawn(two, roots));
    const Paths one(two, std::vector<int>{0}, SearchKind::depthFirst);
    EXPECT_NE(drawn(two, one, true, false).find("  1 -> 0 [style=dashed, label=\"back\"];\n"),
              std::string::npos);
}

// A search of the graph as it was, before an edge that changes its tree:
// walked again, the search would reach the same vertices, 2 from 1 rather
// than from 0, and name edges of a tree that is not the one drawn.
TEST(DotMarks, NoKindsWhenTheSameVerticesAreReachedByAnotherTree) {
    const Graph before = graphOf(3, true, {{0, 1}, {0, 2}});
    const Paths found(before, 0, SearchKind::depthFirst);
    const Graph after = graphOf(3, true, {{0, 1}, {0, 2}, {1, 2}});
    const std::string dot = drawn(after, found, true, false);
    EXPECT_EQ(dot, drawn(after, found));
    for (const char* kind : {"back", "forward", "cross"}) {
        EXPECT_EQ(dot.find(std::string("label=\"") + kind + '"'), std::string::npos) << dot;
    }
}

}  // namespace
