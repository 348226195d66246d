#pragma once

#include <cstdlib>
#include <memory>

#include "graph/Node.h"

// A graph of N vertices, 0 to N-1, kept as one singly linked adjacency list per
// vertex. Refused edges and lookups are reported on standard output; the caller
// is never told.
class Graph {
public:
    // N empty lists. A negative N is reported and raises std::invalid_argument;
    // a heads array that cannot be had raises std::bad_alloc.
    Graph(int N, bool _isDirected);
    // The same, then adds the E pairs of edges[0 .. 2E-1] through addEdge, in order.
    Graph(int N, int E, const int* edges, bool isDirected);
    ~Graph();

    // The graph owns every cell; copies would free them twice.
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // Refuses an edge out of range or from a vertex to itself; otherwise stores
    // va->vb (and vb->va when undirected) and counts the edge, duplicate or not.
    void addEdge(int va, int vb);
    // Appends vb to va's list unless an id is out of range or vb is already there.
    void addAdj(int va, int vb);
    // Traces vid's list and returns its first cell (null when empty or out of
    // range). The cells stay the graph's.
    const Node* getAdjVertices(int vid) const;

    int vertexCount() const { return p_vertexCount; }
    int edgeCount() const { return p_edgeCount; }
    // The number of cells in vid's list; -1, after a diagnostic, when out of range.
    int degree(int vid) const;

    // Writes every vertex followed by its list.
    void printAdj() const;

private:
    bool inRange(int vid) const { return vid >= 0 && vid < p_vertexCount; }

    struct FreeHeads {
        void operator()(Node** heads) const { std::free(heads); }
    };

    // Zeroed by calloc: a huge count costs no memory until lists are filled.
    std::unique_ptr<Node*[], FreeHeads> adj;
    int p_edgeCount = 0;
    int p_vertexCount;
    bool isDirected;
};
