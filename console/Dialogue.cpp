/*
 * Holds the text dialogue: it asks for a vertex count, builds a directed graph, adds pairs until a
 * negative value, then searches from a root and answers queries. The query loop has no exit of its
 * own, so the dialogue ends by an exception, thrown by the integer reader or by the graph or
 * search code, which runDialogue turns into a status. Unwinding destroys the search before the
 * graph it was given.
 */
#include "console/Dialogue.h"

#include <iostream>
#include <new>
#include <stdexcept>

#include "console/DialogueObserver.h"
#include "console/IntegerReader.h"
#include "graph/Bounds.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::EdgeOutcome;
using varnel::Graph;
using varnel::Paths;
using varnel::detail::lastVertexId;

namespace {

// Reads pairs into g until a pair holds a negative value, listing g after each.
void enterEdges(Graph& g, DialogueObserver* observer) {
    const long long lastId = lastVertexId(g.vertexCount());
    std::cout << "Enter pairs of ids, or any negative pair of values when done entering pairs "
                 "(ex:0 1 1 2 2 3 3 4 4 5 5 0 -1 -1) "
              << std::endl;
    const auto prompt = [lastId, observer] {
        // No flush here: readInteger flushes the prompt before it waits for input.
        std::cout << "\nEnter 2 vertex IDs (an edge pair), each between 0 and " << lastId
                  << " (separated by a space, then return): ";
        if (observer != nullptr) observer->pairAsked();
    };
    readPairs(prompt, [&g, observer](int x, int y) {
        const EdgeOutcome outcome = g.addEdge(x, y);
        g.printAdj();
        if (observer != nullptr) observer->pairEntered(g, x, y, outcome);
    });
    if (observer != nullptr) observer->pairsEnded();
}

// Reads a root, searches g from it depth-first, then answers queries until
// the input ends.
[[noreturn]] void queryPaths(const Graph& g, DialogueObserver* observer) {
    const long long lastId = lastVertexId(g.vertexCount());
    std::cout << "\nReady to perform dfs (Depth-First) search" << std::endl;
    std::cout << "which vertex between 0 and " << lastId
              << "(inclusive) would you like to study ? ";
    // Read without a retry: a token that is not an integer makes the root 0, and the first query
    // then clears the failed stream and skips the rest of that line.
    const int vRoot = readInteger();
    std::cout << "Building Path Object to study vertex # " << vRoot << std::endl;

    const bool doBreadthFirst = false;
    const Paths p(&g, vRoot, doBreadthFirst);
    if (observer != nullptr) observer->searched(g, p);
    // Left only by an exception, normally EndOfInput from getIntegerInput.
    for (;;) {
        std::cout << "\nWhich vertex would you like to test against " << vRoot
                  << ",  between 0 and " << lastId << " (enter a space, then return): ";
        const int x = getIntegerInput();
        if (p.hasPathTo(x)) {
            std::cout << "Yes there is a path from " << vRoot << " to " << x << "." << std::endl;
            std::cout << "Vertex " << x << " is reached most directly from vertex ";
            std::cout << p.getFromVertex(x) << std::endl;
        } else {
            std::cout << "NO.  There is NO path from " << vRoot << " to " << x << "." << std::endl;
        }
    }
}

[[noreturn]] void converse(DialogueObserver* observer) {
    std::cout << "Varnel " << '\n';
    std::cout << " How many nodes do you want in your graph(ex: 6)? ";
    // For "abc" N is 0 and the stream stays failed, so the first pair's getIntegerInput discards
    // that line and asks again.
    const int N = readInteger();
    std::cout << "NOTE: All vertex IDs must be from zero to " << lastVertexId(N) << " (inclusive)"
              << std::endl;

    const bool isDirected = true;
    Graph g(N, isDirected);
    enterEdges(g, observer);
    queryPaths(g, observer);
}

// Called after std::endl has flushed, so a closing line that could not be written turns status 0
// into 1.
int statusOfOutput(int status) { return std::cout.bad() ? 1 : status; }

}  // namespace

int runDialogue(DialogueObserver* observer) {
    try {
        converse(observer);
    } catch (const EndOfInput&) {
        std::cout << std::endl;
        return statusOfOutput(0);
    } catch (const OutputFailed&) {
        // No message, since standard output is what failed.
        return 1;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler must come before the general
        // one.
        std::cout << "Out of memory. Abort." << std::endl;
        return 1;
    } catch (const std::exception& error) {
        std::cout << error.what() << std::endl;
        return 1;
    }
}
