#include "graph/Graph.h"

#include <cstddef>
#include <iostream>
#include <new>
#include <stdexcept>

#include "graph/Bounds.h"
#include "graph/ListLine.h"

namespace {

Node** allocateHeads(int N) {
    if (N < 0) {
        std::cout << "Graph constructor: vertex count " << N << " is negative. Abort." << std::endl;
        throw std::invalid_argument("Graph constructor: vertex count is negative. Abort.");
    }
    // calloc may answer null for zero bytes, which is no failure.
    void* heads = std::calloc(N == 0 ? 1 : static_cast<std::size_t>(N), sizeof(Node*));
    if (heads == nullptr) throw std::bad_alloc();
    return static_cast<Node**>(heads);
}

}  // namespace

Graph::Graph(int N, bool _isDirected)
    : adj(allocateHeads(N)), p_vertexCount(N), isDirected(_isDirected) {}

Graph::Graph(int N, int E, const int* edges, bool isDirected) : Graph(N, isDirected) {
    for (int i = 0; i < E; ++i) {
        const std::size_t first = 2 * static_cast<std::size_t>(i);
        addEdge(edges[first], edges[first + 1]);
    }
}

Graph::~Graph() {
    for (int i = 0; i < p_vertexCount; ++i) {
        Node* cell = adj[i];
        while (cell != nullptr) {
            Node* next = cell->next;
            delete cell;
            cell = next;
        }
    }
}

void Graph::addEdge(int va, int vb) {
    if (!inRange(va) || !inRange(vb)) {
        std::cout << "AddEdge: edge " << va << ", " << vb;
        writeOutOfBoundsTail(p_vertexCount);
        return;
    }
    if (va == vb) {
        std::cout << "AddEdge: edge " << va << ", " << vb << "is a self-referencing loop. Abort."
                  << std::endl;
        return;
    }
    addAdj(va, vb);
    if (!isDirected) addAdj(vb, va);
    ++p_edgeCount;
}

void Graph::addAdj(int va, int vb) {
    if (!inRange(va) || !inRange(vb)) {
        std::cout << "addAdj: edge " << va << ", " << vb << ' ';
        writeOutOfBoundsTail(p_vertexCount);
        return;
    }
    // One walk both checks for vb and finds the link a new cell goes into.
    Node** link = &adj[va];
    for (; *link != nullptr; link = &(*link)->next) {
        if ((*link)->id == vb) {
            std::cout << "addAdj(): duplicate adjacency " << vb << " already exists for " << va
                      << ". Ignorning add for " << vb << std::endl;
            return;
        }
    }
    *link = new Node(vb);
}

const Node* Graph::getAdjVertices(int vid) const {
    constexpr bool debug = true;
    if (debug) std::cout << "getAdjVertices() find vertices adjacent to " << vid << ": ";
    if (!inRange(vid)) {
        reportVertexOutOfBounds("getAdjVertices: vertex ", vid, p_vertexCount);
        return nullptr;
    }
    if (debug) {
        ListLine line;
        line.addList(adj[vid]);
        line.end();
    }
    return adj[vid];
}

int Graph::degree(int vid) const {
    if (!inRange(vid)) {
        reportVertexOutOfBounds("degree(): vertex ", vid, p_vertexCount);
        return -1;
    }
    int cells = 0;
    for (const Node* cell = adj[vid]; cell != nullptr; cell = cell->next) ++cells;
    return cells;
}

void Graph::printAdj() const {
    std::cout << "\nAdjacencies: All Vertices and their respective adj lists:" << std::endl;
    for (int i = 0; i < p_vertexCount; ++i) {
        ListLine line;
        line.addVertex(i);
        line.addList(adj[i]);
        line.end();
    }
}
