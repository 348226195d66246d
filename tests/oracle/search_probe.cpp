// Builds a graph through the quiet calls and prints every step of its
// searches, one event to a line, for the oracle to compare with NetworkX.
//
//     search_probe           reads "N E", E pairs of ids; searches from every root
//     search_probe chain N   the chain 0 -> 1 -> ... -> N-1, depth-first from 0
//     search_probe trace     reads as the first; writes each search's trace instead
//     search_probe steps     reads as the first; each non-tree edge with its kind,
//                            as the page's player hears it
//     search_probe kinds     reads "N E D S", E pairs, S roots (D: 1 directed,
//                            0 undirected); searches the whole graph and from
//                            the roots, both ways, with the edge kinds
//     search_probe found     reads "N E D", E pairs; writes what the calls that
//                            search the whole graph find
//
// Each search opens with "dfs ROOT" or "bfs ROOT" ("dfs all", "bfs all", "dfs
// roots", "bfs roots") and closes with one line per vertex, "= v reached
// predecessor distance". Events: "start r", "discover v from", "examine v",
// "tree a b", "nontree a b", "finish v from", "dequeue v", "distance v d";
// with the kinds, after each "nontree a b", one of "back a b", "fwdcross a b"
// (depth-first), "gray a b", "black a b" (breadth-first).
//
// What the whole-graph calls find, one line each: "cycle v ..." or "cycle
// none"; "order v ..." or "order none"; "strong p0 p1 ..." and "parts p0 p1
// ...", each vertex's part by id. A call the graph's kind refuses writes its
// name and "refused".

#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "graph/Graph.h"
#include "paths/ConnectedParts.h"
#include "paths/FindCycle.h"
#include "paths/Paths.h"
#include "paths/StronglyConnectedParts.h"
#include "paths/TopologicalOrder.h"

using varnel::Graph;
using varnel::Paths;
using varnel::quiet;
using varnel::SearchKind;
using varnel::SearchObserver;

namespace {

// Every event, as a line on standard output.
class EventPrinter : public SearchObserver {
public:
    void startVertex(int root) const { print("start", root); }
    void discoverVertex(int v, int from) const { print("discover", v, from); }
    void examineVertex(int v) const { print("examine", v); }
    void treeEdge(int va, int vb) const { print("tree", va, vb); }
    void nonTreeEdge(int va, int vb) const { print("nontree", va, vb); }
    void finishVertex(int v, int from) const { print("finish", v, from); }
    void dequeueVertex(int v) const { print("dequeue", v); }
    void setDistance(int v, int distance) const { print("distance", v, distance); }

protected:
    static void print(const char* event, int a) { std::printf("%s %d\n", event, a); }
    static void print(const char* event, int a, int b) { std::printf("%s %d %d\n", event, a, b); }
};

// Every event, and the kind of each non-tree edge.
class KindPrinter : public EventPrinter {
public:
    void backEdge(int va, int vb) const { print("back", va, vb); }
    void forwardOrCrossEdge(int va, int vb) const { print("fwdcross", va, vb); }
    void grayTargetEdge(int va, int vb) const { print("gray", va, vb); }
    void blackTargetEdge(int va, int vb) const { print("black", va, vb); }
};

void printAnswers(const Graph& g, const Paths& found) {
    for (int v = 0; v < g.vertexCount(); ++v) {
        std::printf("= %d %d %d %d\n", v, found.reaches(v) ? 1 : 0, found.predecessor(v),
                    found.distance(v));
    }
}

const char* nameOf(SearchKind kind) { return kind == SearchKind::depthFirst ? "dfs" : "bfs"; }

template <class Printer>
void search(const Graph& g, int root, SearchKind kind, const Printer& printer) {
    std::printf("%s %d\n", nameOf(kind), root);
    printAnswers(g, Paths(g, root, kind, printer));
}

int searchKinds() {
    int n = 0;
    int e = 0;
    int directed = 1;
    int s = 0;
    if (std::scanf("%d %d %d %d", &n, &e, &directed, &s) != 4 || n < 1 || e < 0 || s < 0) return 2;
    Graph g(quiet, n, directed != 0);
    for (int i = 0; i < e; ++i) {
        int va = 0;
        int vb = 0;
        if (std::scanf("%d %d", &va, &vb) != 2) return 2;
        g.insertEdge(va, vb);
    }
    std::vector<int> roots(static_cast<std::size_t>(s));
    for (int& root : roots) {
        if (std::scanf("%d", &root) != 1) return 2;
    }
    for (const SearchKind kind : {SearchKind::depthFirst, SearchKind::breadthFirst}) {
        std::printf("%s all\n", nameOf(kind));
        printAnswers(g, Paths(g, varnel::everyVertex, kind, KindPrinter()));
        std::printf("%s roots\n", nameOf(kind));
        printAnswers(g, Paths(g, roots, kind, KindPrinter()));
    }
    return 0;
}

void printIds(const char* name, const std::optional<std::vector<int>>& ids) {
    std::printf("%s", name);
    if (!ids) std::printf(" none");
    for (const int v : ids ? *ids : std::vector<int>()) std::printf(" %d", v);
    std::printf("\n");
}

// Writes what call answers, or that it refused the graph.
template <typename Call>
void printFound(const char* name, Call&& call) {
    try {
        const auto answer = call();
        if constexpr (std::is_same_v<std::decay_t<decltype(answer)>, varnel::VertexParts>) {
            printIds(name, answer.byVertex());
        } else {
            printIds(name, answer);
        }
    } catch (const std::invalid_argument&) {
        std::printf("%s refused\n", name);
    }
}

int searchFound() {
    int n = 0;
    int e = 0;
    int directed = 1;
    if (std::scanf("%d %d %d", &n, &e, &directed) != 3 || n < 0 || e < 0) return 2;
    Graph g(quiet, n, directed != 0);
    for (int i = 0; i < e; ++i) {
        int va = 0;
        int vb = 0;
        if (std::scanf("%d %d", &va, &vb) != 2) return 2;
        g.insertEdge(va, vb);
    }
    printFound("cycle", [&] { return varnel::findCycle(g); });
    printFound("order", [&] { return varnel::topologicalOrder(g); });
    printFound("strong", [&] { return varnel::stronglyConnectedParts(g); });
    printFound("parts", [&] { return varnel::connectedParts(g); });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "chain") == 0) {
        const int n = std::stoi(argv[2]);
        Graph g(quiet, n, true);
        for (int v = 0; v + 1 < n; ++v) g.insertEdge(v, v + 1);
        search(g, 0, SearchKind::depthFirst, EventPrinter());
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "kinds") == 0) return searchKinds();
    if (argc == 2 && std::strcmp(argv[1], "found") == 0) return searchFound();
    int n = 0;
    int e = 0;
    if (std::scanf("%d %d", &n, &e) != 2 || n < 1 || e < 0) return 2;
    std::vector<int> edges(2 * static_cast<std::size_t>(e));
    for (int& id : edges) {
        if (std::scanf("%d", &id) != 1) return 2;
    }
    const Graph g(quiet, n, e, edges.data(), true);
    const bool traced = argc == 2 && std::strcmp(argv[1], "trace") == 0;
    const bool kinds = argc == 2 && std::strcmp(argv[1], "steps") == 0;
    for (int root = 0; root < n; ++root) {
        if (traced) {
            for (const bool breadthFirst : {false, true}) {
                std::cout << (breadthFirst ? "bfs " : "dfs ") << root << std::endl;
                const Paths found(&g, root, breadthFirst);
            }
            continue;
        }
        for (const SearchKind kind : {SearchKind::depthFirst, SearchKind::breadthFirst}) {
            if (kinds) {
                search(g, root, kind, KindPrinter());
            } else {
                search(g, root, kind, EventPrinter());
            }
        }
    }
    return 0;
}
