// The peer comparison's work on LEMON: reads a PairsInput, builds a
// ListDigraph, refusing what Varnel refuses (duplicates by a linear scan of
// the out-arcs), then runs DfsVisit and BfsVisit from the root, writing
// Varnel's trace lines.
//
//     varnel_lemon_peer < INPUT

#include <lemon/bfs.h>
#include <lemon/dfs.h>
#include <lemon/list_graph.h>

#include <vector>

#include "PairsInput.h"
#include "TraceWriter.h"

namespace {

using Digraph = lemon::ListDigraph;

void writeAdjacency(TraceWriter& out, const Digraph& g, Digraph::Node v) {
    out.beginAdjacency(g.id(v));
    for (Digraph::OutArcIt arc(g, v); arc != lemon::INVALID; ++arc) {
        out.addAdjacent(g.id(g.target(arc)));
    }
    out.endAdjacency();
}

// addArc puts a new arc at the head of its source's list, so the pairs are
// added last to first. A pair whose arc is already there finds the later
// copy, which is the repeat: that arc goes, and the earlier pair's arc takes
// its place at the head. The refusals are then written first to last.
void build(Digraph& g, const PairsInput& input, TraceWriter& out) {
    const int n = input.vertexCount();
    const std::vector<int>& edges = input.edges();
    const int pairs = input.pairCount();
    g.reserveNode(n);
    g.reserveArc(pairs);
    for (int v = 0; v < n; ++v) g.addNode();

    const auto inRange = [n](int vid) { return vid >= 0 && vid < n; };
    std::vector<bool> repeated(static_cast<std::size_t>(pairs), false);
    Digraph::ArcMap<int> pairOf(g);
    for (int i = pairs - 1; i >= 0; --i) {
        const int va = edges[2 * i];
        const int vb = edges[2 * i + 1];
        if (!inRange(va) || !inRange(vb) || va == vb) continue;
        const Digraph::Node source = g.nodeFromId(va);
        for (Digraph::OutArcIt arc(g, source); arc != lemon::INVALID; ++arc) {
            if (g.id(g.target(arc)) == vb) {
                repeated[pairOf[arc]] = true;
                g.erase(arc);
                break;
            }
        }
        pairOf.set(g.addArc(source, g.nodeFromId(vb)), i);
    }

    for (int i = 0; i < pairs; ++i) {
        const int va = edges[2 * i];
        const int vb = edges[2 * i + 1];
        if (!inRange(va) || !inRange(vb)) {
            out.edgeOutOfBounds(va, vb, n);
        } else if (va == vb) {
            out.selfLoop(va, vb);
        } else if (repeated[i]) {
            out.duplicate(va, vb);
        }
    }
}

struct DfsTrace : lemon::DfsVisitor<Digraph> {
    const Digraph& g;
    TraceWriter& out;

    DfsTrace(const Digraph& graph, TraceWriter& writer) : g(graph), out(writer) {}
    void reach(const Node& v) { writeAdjacency(out, g, v); }
    void backtrack(const Arc& arc) { out.fromVertex(g.id(g.target(arc)), g.id(g.source(arc))); }
};

struct BfsTrace : lemon::BfsVisitor<Digraph> {
    const Digraph& g;
    TraceWriter& out;
    std::vector<int> distance;

    BfsTrace(const Digraph& graph, TraceWriter& writer)
        : g(graph), out(writer), distance(static_cast<std::size_t>(lemon::countNodes(graph))) {}
    void start(const Node& v) {
        distance[g.id(v)] = 0;
        out.enqueue(g.id(v));
    }
    void process(const Node& v) {
        out.dequeue(g.id(v));
        writeAdjacency(out, g, v);
    }
    void discover(const Arc& arc) {
        const int w = g.id(g.target(arc));
        distance[w] = distance[g.id(g.source(arc))] + 1;
        out.distance(w, distance[w]);
    }
};

}  // namespace

int main() {
    const PairsInput input;
    if (!input.ok() || input.vertexCount() < 0) return 2;
    if (input.root() < 0 || input.root() >= input.vertexCount()) return 2;

    TraceWriter out;
    Digraph g;
    build(g, input, out);
    const Digraph::Node root = g.nodeFromId(input.root());

    DfsTrace dfsTrace(g, out);
    lemon::DfsVisit<Digraph, DfsTrace> dfs(g, dfsTrace);
    dfs.run(root);

    BfsTrace bfsTrace(g, out);
    lemon::BfsVisit<Digraph, BfsTrace> bfs(g, bfsTrace);
    bfs.run(root);
    return out.ok() ? 0 : 1;
}
