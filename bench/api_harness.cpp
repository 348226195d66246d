// Varnel's side of the peer comparison: reads a PairsInput, builds the graph
// through the edge-array constructor (or, with --pair-by-pair, through
// addEdge), then searches it from the root depth-first and then breadth-first,
// with the whole trace on standard output, one write per line.
//
//     varnel_api_harness [--pair-by-pair] < INPUT

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

#include "PairsInput.h"
#include "console/OutputBuffer.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Paths;

namespace {

void buildAndSearch(const PairsInput& input, bool pairByPair) {
    const std::vector<int>& edges = input.edges();
    const bool isDirected = true;
    std::unique_ptr<Graph> g;
    if (pairByPair) {
        g = std::make_unique<Graph>(input.vertexCount(), isDirected);
        for (int i = 0; i < input.pairCount(); ++i) g->addEdge(edges[2 * i], edges[2 * i + 1]);
    } else {
        g = std::make_unique<Graph>(input.vertexCount(), input.pairCount(), edges.data(),
                                    isDirected);
    }
    const Paths depthFirst(g.get(), input.root(), false);
    const Paths breadthFirst(g.get(), input.root(), true);
}

}  // namespace

int main(int argc, char** argv) {
    const bool pairByPair = argc == 2 && std::strcmp(argv[1], "--pair-by-pair") == 0;
    if (argc > 2 || (argc == 2 && !pairByPair)) return 2;
    const PairsInput input;
    if (!input.ok() || input.root() < 0 || input.root() >= input.vertexCount()) return 2;

    OutputBuffer output(STDOUT_FILENO);
    std::streambuf* const previous = std::cout.rdbuf(&output);
    buildAndSearch(input, pairByPair);
    std::cout.flush();
    std::cout.rdbuf(previous);
    return output.error() == 0 ? 0 : 1;
}
