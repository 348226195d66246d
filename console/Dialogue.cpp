/*
 * Holds a question-and-answer session on standard input and output: a vertex count, then edges,
 * then a root, then path queries against one search. A single Graph, local to converse, is filled
 * by enterEdges and then read by queryPaths, with the optional observer told of each stage.
 * Neither converse nor queryPaths returns; end of input and faults leave them as exceptions, which
 * runDialogue turns into an exit status.
 */
#include "console/Dialogue.h"

#include <iostream>
#include <new>
#include <stdexcept>

#include "console/DialogueObserver.h"
#include "console/IntegerReader.h"
#include "console/KeptListing.h"
#include "graph/Bounds.h"
#include "graph/Graph.h"
#include "graph/OutputLine.h"
#include "paths/Paths.h"

using varnel::EdgeOutcome;
using varnel::Graph;
using varnel::Paths;
using varnel::detail::lastVertexId;
using varnel::detail::OutputLine;

namespace {

// Reads pairs into g until a pair holds a negative value, listing g after each.
void enterEdges(Graph& g, DialogueObserver* observer) {
    const long long lastId = lastVertexId(g.vertexCount());
    std::cout << "Enter pairs of ids, or any negative pair of values when done entering pairs "
                 "(ex:0 1 1 2 2 3 3 4 4 5 5 0 -1 -1) "
              << std::endl;
    const auto prompt = [lastId, &g, observer] {
        std::cout << "\nEnter 2 vertex IDs (an edge pair), each between 0 and " << lastId
                  << " (separated by a space, then return): ";
        if (observer != nullptr) observer->pairAsked(g);
    };
    KeptListing listing(g);
    // The edge goes in first, since the listing needs its outcome; the observer comes last, so it
    // sees the graph already changed and listed.
    readPairs(prompt, [&g, &listing, observer](int x, int y) {
        const EdgeOutcome outcome = g.addEdge(x, y);
        listing.writeAfter(x, y, outcome);
        if (observer != nullptr) observer->pairEntered(g, x, y, outcome);
    });
    if (observer != nullptr) observer->pairsEnded(g);
}

// Reads a root, searches g from it depth-first, then answers queries until
// the input ends.
[[noreturn]] void queryPaths(const Graph& g, DialogueObserver* observer) {
    const int lastId = g.vertexCount() - 1;
    std::cout << "\nReady to perform dfs (Depth-First) search" << std::endl;
    std::cout << "which vertex between 0 and " << lastId
              << "(inclusive) would you like to study ? ";
    const int vRoot = readInteger();
    std::cout << "Building Path Object to study vertex # " << vRoot << std::endl;

    const bool doBreadthFirst = false;
    const Paths p(&g, vRoot, doBreadthFirst);
    // The observer gets references to locals of this dialogue, which are destroyed as the closing
    // exception unwinds; it must not use them after runDialogue returns.
    if (observer != nullptr) observer->searched(g, p);
    // Each answer's lines are put together locally: a session may ask
    // thousands of queries, and the stream's checks for each piece would
    // cost more than the text.
    for (;;) {
        OutputLine prompt;
        prompt.add("\nWhich vertex would you like to test against ");
        prompt.add(vRoot);
        prompt.add(",  between 0 and ");
        prompt.add(lastId);
        prompt.add(" (enter a space, then return): ");
        // Handed over before the read, so that the question is out before the program waits for
        // its answer.
        prompt.handOver();
        const int x = getIntegerInput();
        OutputLine answer;
        if (p.hasPathTo(x)) {
            answer.add("Yes there is a path from ");
            answer.add(vRoot);
            answer.add(" to ");
            answer.add(x);
            answer.add(".");
            answer.end();
            answer.add("Vertex ");
            answer.add(x);
            answer.add(" is reached most directly from vertex ");
            // The predecessor in the depth-first tree, not necessarily on a shortest path: with
            // pairs 0 1, 1 2, 0 2 and root 0, a search that takes 1 first reports 2 as reached
            // from 1.
            answer.add(p.getFromVertex(x));
        } else {
            answer.add("NO.  There is NO path from ");
            answer.add(vRoot);
            answer.add(" to ");
            answer.add(x);
            answer.add(".");
        }
        answer.end();
    }
}

[[noreturn]] void converse(DialogueObserver* observer) {
    std::cout << "Varnel " << '\n';
    std::cout << " How many nodes do you want in your graph(ex: 6)? ";
    const int N = readInteger();
    // N is not yet checked by Graph here, so this note precedes any complaint about the count.
    std::cout << "NOTE: All vertex IDs must be from zero to " << lastVertexId(N) << " (inclusive)"
              << std::endl;

    const bool isDirected = true;
    Graph g(N, isDirected);
    enterEdges(g, observer);
    queryPaths(g, observer);
}

int statusOfOutput(int status) { return std::cout.bad() ? 1 : status; }

}  // namespace

int runDialogue(DialogueObserver* observer) {
    try {
        converse(observer);
    } catch (const EndOfInput&) {
        // Ends the line of the unanswered prompt and flushes, so that a failed last write shows in
        // the status tested next.
        std::cout << std::endl;
        return statusOfOutput(0);
    } catch (const OutputFailed&) {
        return 1;
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base, whose handler would otherwise print what()
        // instead.
        std::cout << "Out of memory. Abort." << std::endl;
        return 1;
    } catch (const std::exception& error) {
        std::cout << error.what() << std::endl;
        return 1;
    }
}
