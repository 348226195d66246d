// Varnel in a web page: the same dialogue, its graph drawn after every pair
// and after the search, and every pair and step of the search handed to the
// page's player.

#include <emscripten.h>

#include <cstddef>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Dialogue.h"
#include "console/DialogueObserver.h"
#include "draw/DotDocument.h"
#include "graph/EdgeOutcome.h"
#include "graph/Graph.h"
#include "graph/Quiet.h"
#include "paths/EveryVertex.h"
#include "paths/Paths.h"
#include "paths/SearchKind.h"
#include "paths/SearchObserver.h"
#include "paths/SearchTrace.h"

using varnel::EdgeOutcome;
using varnel::Graph;
using varnel::Paths;
using varnel::SearchKind;
using varnel::SearchObserver;
using varnel::SearchTrace;
using varnel::writeDot;

namespace {

// clang-format off
// A DOT document to draw, with a text that says what it shows.
EM_JS(void, pageDraw, (const char* dot, int dotSize, const char* text, int textSize), {
    Module.varnelDraw(UTF8ToString(dot, dotSize), UTF8ToString(text, textSize));
});
// Word that the graph is past what the page draws.
EM_JS(void, pageTooLarge, (int mostVertices, int mostEdges), {
    Module.varnelTooLarge(mostVertices, mostEdges);
});
// One event for the player: its type and up to two vertex ids (player.js
// lists them).
EM_JS(void, pageEvent, (const char* type, int a, int b), {
    Module.varnelEvent(UTF8ToString(type), a, b);
});
// The dialogue asks for a pair: its vertex count; how many bytes of the
// last read it has not taken yet (the rest of the last line read, at least
// its line end), by which the page tells a new pair from the rest of one
// typed and where the pair's reading begins; and whether the stream has
// failed (on a vertex count that is not an integer), so that the pair's
// read first drops the rest of that line.
EM_JS(void, pagePairAsked, (int vertices, int unread, int failed), {
    Module.varnelPairAsked(vertices, unread, failed !== 0);
});
// The pair asked for last has been read, and what became of it (an event's
// type, as eventOf names it).
EM_JS(void, pagePairRead, (int va, int vb, const char* outcome), {
    Module.varnelPairRead(va, vb, UTF8ToString(outcome));
});
// A pair with a negative value has ended the pairs.
EM_JS(void, pagePairsEnded, (), { Module.varnelPairsEnded(); });
// The dialogue's search is over: breadth-first or not, its root, and how
// many of the graph's vertices it reached.
EM_JS(void, pageSearched, (int breadthFirst, int root, int reached, int vertices), {
    Module.varnelSearched(breadthFirst !== 0, root, reached, vertices);
});
// The trace lines of the search whose events were handed over last.
EM_JS(void, pageTrace, (const char* text, int size), {
    Module.varnelTrace(UTF8ToString(text, size));
});
// clang-format on

// The largest graph Graphviz lays out in the page's worker within about a
// second (doc/performance.md); beyond it the page says that the graph is too
// large to draw, and the dialogue goes on.
constexpr int mostVerticesDrawn = 200;
constexpr int mostEdgesDrawn = 200;

// The edges the lists hold, counted up to one past most: a pair typed
// twice is stored once.
int storedEdges(const Graph& g, int most) {
    int edges = 0;
    for (int v = 0; v < g.vertexCount() && edges <= most; ++v) edges += g.degree(v);
    return edges;
}

bool drawable(const Graph& g) {
    return g.vertexCount() <= mostVerticesDrawn && storedEdges(g, mostEdgesDrawn) <= mostEdgesDrawn;
}

void listEdges(std::ostream& text, const Graph& g) {
    const char* separator = " Edges: ";
    for (int v = 0; v < g.vertexCount(); ++v) {
        for (int w : g.neighbours(v)) {
            text << separator << v << " to " << w;
            separator = ", ";
        }
    }
    text << (separator[0] == ',' ? "." : " No edges.");
}

void listSearch(std::ostream& text, const Graph& g, const Paths& found) {
    text << " Searched " << (found.kind() == SearchKind::depthFirst ? "depth" : "breadth")
         << "-first from vertex " << found.getRoot() << ", which reaches";
    const char* separator = " ";
    for (int v = 0; v < g.vertexCount(); ++v) {
        if (v != found.getRoot() && found.reaches(v)) {
            text << separator << v << " (from " << found.predecessor(v) << ")";
            separator = ", ";
        }
    }
    text << (separator[0] == ',' ? "; the tree edges are drawn bold." : " no other vertex.");
}

// What the drawing shows, in words, for those who cannot see it.
std::string describe(const Graph& g, const Paths* found) {
    std::ostringstream text;
    const int vertices = g.vertexCount();
    if (vertices == 0) {
        text << "A directed graph of no vertices and no edges.";
    } else {
        const int edges = storedEdges(g, mostEdgesDrawn);
        text << "A directed graph of " << vertices << (vertices == 1 ? " vertex" : " vertices")
             << ", 0 to " << vertices - 1 << ", and " << edges
             << (edges == 1 ? " edge." : " edges.");
        listEdges(text, g);
    }
    if (found != nullptr) listSearch(text, g, *found);
    return text.str();
}

const char* eventOf(EdgeOutcome outcome) {
    switch (outcome) {
        case EdgeOutcome::added:
            return "added";
        case EdgeOutcome::outOfRange:
            return "outOfRange";
        case EdgeOutcome::selfLoop:
            return "selfLoop";
        case EdgeOutcome::duplicate:
            return "duplicate";
    }
    return "added";
}

// Which search the player is handed: one from the session's root, the
// depth-first search of the whole graph, or the second search of the
// strongly connected parts, over the reversed graph.
enum class PlayedSearch { fromRoot, wholeGraph, strongParts };

// Hands each step of a search to the player as it happens, each non-tree
// edge with its kind, and writes the search's trace lines as the library's
// trace does; keeps the vertices in the order they finish.
class PlayerEvents : public SearchObserver {
public:
    PlayerEvents(const Graph& g, SearchKind kind, PlayedSearch played = PlayedSearch::fromRoot)
        : trace_(g, kind), kind_(kind), played_(played) {}

    void startVertex(int root) {
        pageEvent("start", root, startCode());
        trace_.startVertex(root);
    }
    void discoverVertex(int v, int from) { pageEvent("discover", v, from); }
    void examineVertex(int v) {
        pageEvent("examine", v, -1);
        trace_.examineVertex(v);
    }
    void treeEdge(int va, int vb) { pageEvent("tree", va, vb); }
    void nonTreeEdge(int va, int vb) { pageEvent("nontree", va, vb); }
    void backEdge(int va, int vb) { pageEvent("back", va, vb); }
    void forwardOrCrossEdge(int va, int vb) { pageEvent("fwdcross", va, vb); }
    void grayTargetEdge(int va, int vb) { pageEvent("gray", va, vb); }
    void blackTargetEdge(int va, int vb) { pageEvent("black", va, vb); }
    void finishVertex(int v, int from) {
        pageEvent("finish", v, from);
        trace_.finishVertex(v, from);
        finished_.push_back(v);
    }
    void dequeueVertex(int v) {
        pageEvent("dequeue", v, -1);
        trace_.dequeueVertex(v);
    }
    void setDistance(int v, int distance) {
        pageEvent("distance", v, distance);
        trace_.setDistance(v, distance);
    }

    // The vertices in the order their searches ended.
    const std::vector<int>& finishOrder() const { return finished_; }

private:
    // The kind a "start" names (search_steps.js lists them).
    int startCode() const {
        switch (played_) {
            case PlayedSearch::wholeGraph:
                return 2;
            case PlayedSearch::strongParts:
                return 3;
            case PlayedSearch::fromRoot:
                break;
        }
        return kind_ == SearchKind::breadthFirst ? 1 : 0;
    }

    SearchTrace trace_;
    SearchKind kind_;
    PlayedSearch played_;
    std::vector<int> finished_;
};

// Standard output, into a string while it lives: the trace of a search run
// for the player stays out of the session's transcript.
class CapturedOutput {
public:
    CapturedOutput() : shown_(std::cout.rdbuf()) {
        std::cout.flush();
        std::cout.rdbuf(&captured_);
    }
    ~CapturedOutput() { std::cout.rdbuf(shown_); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;
    std::string text() const { return captured_.str(); }

private:
    std::stringbuf captured_;
    std::streambuf* shown_;
};

// The search, run again for the player: its events, then its trace.
void playSearch(const Graph& g, int root, SearchKind kind) {
    std::string lines;
    {
        const CapturedOutput trace;
        PlayerEvents steps(g, kind);
        const Paths again(g, root, kind, steps);
        lines = trace.text();
    }
    pageTrace(lines.data(), static_cast<int>(lines.size()));
}

// The library's depth-first search of the whole graph, roots in id order,
// for the player: its events, then its trace. "forest" begins it, so that
// each root's "start" adds a tree to the same search. Returns the vertices
// by decreasing finish time.
std::vector<int> playWholeGraph(const Graph& g) {
    pageEvent("forest", g.vertexCount(), -1);
    std::string lines;
    std::vector<int> byDecreasingFinish;
    {
        const CapturedOutput trace;
        PlayerEvents steps(g, SearchKind::depthFirst, PlayedSearch::wholeGraph);
        const Paths forest(g, varnel::everyVertex, SearchKind::depthFirst, steps);
        byDecreasingFinish.assign(steps.finishOrder().rbegin(), steps.finishOrder().rend());
        lines = trace.text();
    }
    pageTrace(lines.data(), static_cast<int>(lines.size()));
    return byDecreasingFinish;
}

// g with every edge turned round: each list of it holds the vertices whose
// edges lead in, in increasing id, as a walk of g's lists in id order finds
// them.
Graph reversedGraph(const Graph& g) {
    std::vector<int> pairs;
    pairs.reserve(2 * static_cast<std::size_t>(g.edgeCount()));
    for (int v = 0; v < g.vertexCount(); ++v) {
        for (int w : g.neighbours(v)) {
            pairs.push_back(w);
            pairs.push_back(v);
        }
    }
    return Graph(varnel::quiet, g.vertexCount(), static_cast<int>(pairs.size() / 2), pairs.data(),
                 g.directed());
}

// The second search of the strongly connected parts, for the player: the
// library's depth-first search of the reversed graph from roots, the
// vertices by decreasing finish time in the first, each root not reached
// before starting a tree that is one part. "parts" begins it; its trace
// writes the reversed graph's lists.
void playStrongParts(const Graph& g, const std::vector<int>& roots) {
    pageEvent("parts", g.vertexCount(), -1);
    const Graph reversed = reversedGraph(g);
    std::string lines;
    {
        const CapturedOutput trace;
        PlayerEvents steps(reversed, SearchKind::depthFirst, PlayedSearch::strongParts);
        const Paths parts(reversed, roots, SearchKind::depthFirst, steps);
        lines = trace.text();
    }
    pageTrace(lines.data(), static_cast<int>(lines.size()));
}

class PageDrawing : public DialogueObserver {
public:
    // The graph is drawn from its first prompt on, before any pair, so that
    // every vertex can be chosen in the drawing.
    void pairAsked(const Graph& g) override {
        if (!drawn_) draw(g, nullptr);
        const std::streamsize unread = std::cin.rdbuf()->in_avail();
        pagePairAsked(g.vertexCount(), unread > 0 ? static_cast<int>(unread) : 0,
                      std::cin.fail() ? 1 : 0);
    }

    void pairEntered(const Graph& g, int va, int vb, EdgeOutcome outcome) override {
        pageEvent("graph", g.vertexCount(), drawable(g) ? 1 : 0);
        pageEvent(eventOf(outcome), va, vb);
        draw(g, nullptr);
        pagePairRead(va, vb, eventOf(outcome));
    }

    void pairsEnded(const Graph&) override { pagePairsEnded(); }

    // The dialogue's search wrote its trace; the page is told how far it
    // reached, and the same search, run again, hands the player its steps
    // and its trace, and so does the other kind of search from the same
    // root, the depth-first search of the whole graph, and the second
    // search, of the strongly connected parts.
    void searched(const Graph& g, const Paths& found) override {
        int reached = 0;
        for (int v = 0; v < g.vertexCount(); ++v) reached += found.reaches(v) ? 1 : 0;
        pageSearched(found.kind() == SearchKind::breadthFirst ? 1 : 0, found.getRoot(), reached,
                     g.vertexCount());
        draw(g, &found);
        pageEvent("graph", g.vertexCount(), drawable(g) ? 1 : 0);
        playSearch(g, found.getRoot(), found.kind());
        playSearch(g, found.getRoot(),
                   found.kind() == SearchKind::depthFirst ? SearchKind::breadthFirst
                                                          : SearchKind::depthFirst);
        const std::vector<int> byDecreasingFinish = playWholeGraph(g);
        if (g.directed()) playStrongParts(g, byDecreasingFinish);
    }

private:
    void draw(const Graph& g, const Paths* found) {
        drawn_ = true;
        if (!drawable(g)) {
            pageTooLarge(mostVerticesDrawn, mostEdgesDrawn);
            return;
        }
        std::ostringstream dot;
        if (found != nullptr) {
            writeDot(dot, g, *found);
        } else {
            writeDot(dot, g);
        }
        const std::string document = dot.str();
        const std::string text = describe(g, found);
        pageDraw(document.data(), static_cast<int>(document.size()), text.data(),
                 static_cast<int>(text.size()));
    }

    bool drawn_ = false;
};

}  // namespace

int main() {
    const int status = runConsole("varnel", [] {
        PageDrawing drawing;
        return runDialogue(&drawing);
    });
    // A main that has waited for input returns past the runtime's own exit:
    // the end is made explicit, so that the page learns the status.
    emscripten_force_exit(status);
    return status;
}
