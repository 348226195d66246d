// Draws a graph of the largest vertex count and no edges to standard output
// through the library, as varnel-dot cannot: dot_probe undirected draws it
// undirected and alone; dot_probe marked draws it directed, with a search of
// a graph of one vertex to mark. Either way every list goes through the
// loop that marks edges. The document is drawn ten times, so that a loop
// that went on after a failed write would cost many seconds even in an
// optimised build. On a failed write, says so on standard error and ends
// with status 1.

#include <cstring>
#include <iostream>
#include <limits>

#include "draw/DotDocument.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Paths;
using varnel::quiet;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const bool undirected = std::strcmp(argv[1], "undirected") == 0;
    if (!undirected && std::strcmp(argv[1], "marked") != 0) return 2;
    const Graph g(quiet, std::numeric_limits<int>::max(), !undirected);
    const Graph one(quiet, 1, true);
    const Paths found(one, 0, varnel::SearchKind::depthFirst);
    for (int round = 0; round < 10; ++round) {
        if (undirected) {
            varnel::writeDot(std::cout, g);
        } else {
            varnel::writeDot(std::cout, g, found);
        }
    }
    std::cout.flush();
    if (!std::cout.bad()) return 0;
    std::cerr << "dot_probe: write failed\n";
    return 1;
}
