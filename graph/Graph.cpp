#include "graph/Graph.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>

#include "graph/Bounds.h"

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

// Collects the text of one list line locally and hands it to std::cout in
// large pieces: a listing would otherwise cost two stream calls per id.
class ListLine {
public:
    ListLine() = default;
    ListLine(const ListLine&) = delete;
    ListLine& operator=(const ListLine&) = delete;

    // "i-> ", the head of vertex i's line in the listing.
    void addVertex(int vid) {
        addInteger(vid);
        addText("-> ");
    }
    // Every id of the list, each followed by a comma and a space, the last one too.
    void addList(const Node* cell) {
        for (; cell != nullptr; cell = cell->next) {
            addInteger(cell->id);
            addText(", ");
        }
    }
    // A flushed line end.
    void end() {
        addText("\n");
        handOver();
        flush();
    }

private:
    // The longest piece added at once: an int and three characters of text.
    static constexpr std::size_t pieceRoom = 16;

    void makeRoom() {
        if (used_ + pieceRoom > sizeof text_) handOver();
    }
    // Straight to the stream's buffer: the stream's own checks on every write
    // and flush cost more than formatting the line.
    void handOver() {
        const auto size = static_cast<std::streamsize>(used_);
        used_ = 0;
        if (std::cout.good() && std::cout.rdbuf()->sputn(text_, size) != size) {
            std::cout.setstate(std::ios::badbit);
        }
    }
    void flush() {
        if (std::cout.good() && std::cout.rdbuf()->pubsync() == -1) {
            std::cout.setstate(std::ios::badbit);
        }
    }
    void addInteger(int value) {
        makeRoom();
        used_ = static_cast<std::size_t>(std::to_chars(text_ + used_, text_ + sizeof text_, value).ptr - text_);
    }
    template <std::size_t size>
    void addText(const char (&text)[size]) {
        makeRoom();
        std::memcpy(text_ + used_, text, size - 1);
        used_ += size - 1;
    }

    char text_[1024];
    std::size_t used_ = 0;
};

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
