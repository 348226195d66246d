#pragma once

#include <cstdlib>
#include <memory>

// Neighbouring headers by file name: installed, they stand in varnel/graph/.
#include "CellPool.h"
#include "Node.h"

// A graph of N vertices, 0 to N-1, kept as one singly linked adjacency list per
// vertex, in the order the edges were added. Refused edges and lookups are
// reported on standard output; the caller is never told.
class Graph {
public:
    // N empty lists. A negative N is reported and raises std::invalid_argument;
    // memory that cannot be had raises std::bad_alloc.
    Graph(int N, bool _isDirected);
    // The same, then the E pairs of edges[0 .. 2E-1]: what it writes and builds
    // equals adding them through addEdge in order, but each list is laid out in
    // one piece.
    Graph(int N, int E, const int* edges, bool _isDirected);

    // The graph's cells are handed out by address; a copy would hold other cells.
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // Refuses an edge out of range or from a vertex to itself; otherwise stores
    // va->vb (and vb->va when undirected) and counts the edge, duplicate or not.
    void addEdge(int va, int vb);
    // Appends vb to va's list unless an id is out of range or vb is already there.
    void addAdj(int va, int vb);
    // Traces vid's list and returns its first cell (null when empty or out of
    // range). The cells stay the graph's, unchanged while it lives.
    const Node* getAdjVertices(int vid) const;

    int vertexCount() const { return p_vertexCount; }
    int edgeCount() const { return p_edgeCount; }
    // The number of cells in vid's list; -1, after a diagnostic, when out of range.
    int degree(int vid) const;

    // Writes every vertex followed by its list.
    void printAdj() const;

private:
    bool inRange(int vid) const { return vid >= 0 && vid < p_vertexCount; }
    bool passesEdgeChecks(int va, int vb) const { return inRange(va) && inRange(vb) && va != vb; }
    // The edge-array constructor's work, once the lists are empty.
    void layOutPairs(int E, const int* edges);

    struct Free {
        void operator()(void* memory) const { std::free(memory); }
    };

    // Both arrays are zeroed by calloc: a huge count costs no memory until
    // lists are filled.
    std::unique_ptr<Node*[], Free> adj;
    // Per vertex: how many unused cells follow its list's last cell in the
    // same run. The list grows into them before it takes a new run.
    std::unique_ptr<int[], Free> spare;
    CellPool cells;
    int p_edgeCount = 0;
    int p_vertexCount;
    bool isDirected;
};
