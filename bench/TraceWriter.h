#pragma once

#include <unistd.h>

#include <charconv>
#include <cstddef>
#include <cstring>

// Writes Varnel's refusal and trace lines for the peer benchmarks, each line
// formatted locally and handed to standard output in one write, as Varnel
// writes each flushed line.
class TraceWriter {
public:
    TraceWriter() = default;
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    void edgeOutOfBounds(int va, int vb, int vertexCount) {
        add("AddEdge: edge ");
        add(va);
        add(", ");
        add(vb);
        add("is out of bounds 0, ");
        add(static_cast<long long>(vertexCount) - 1);
        add(". Abort.");
        endLine();
    }
    void selfLoop(int va, int vb) {
        add("AddEdge: edge ");
        add(va);
        add(", ");
        add(vb);
        add("is a self-referencing loop. Abort.");
        endLine();
    }
    void duplicate(int va, int vb) {
        add("addAdj(): duplicate adjacency ");
        add(vb);
        add(" already exists for ");
        add(va);
        add(". Ignorning add for ");
        add(vb);
        endLine();
    }

    // An adjacency line: begin it, add each id of the list, end it.
    void beginAdjacency(int vid) {
        add("getAdjVertices() find vertices adjacent to ");
        add(vid);
        add(": ");
    }
    void addAdjacent(int vid) {
        add(vid);
        add(", ");
    }
    void endAdjacency() { endLine(); }

    void fromVertex(int vid, int from) {
        add("dfs() setting fromVertex for ");
        add(vid);
        add(" to ");
        add(from);
        endLine();
    }
    void enqueue(int vid) {
        add("Enqueue ");
        add(vid);
        endLine();
    }
    void dequeue(int vid) {
        add("Dequeue  ");
        add(vid);
        endLine();
    }
    void distance(int vid, int edges) {
        add("bfs(): Distance to ");
        add(vid);
        add(" = ");
        add(edges);
        endLine();
    }

    // Whether every write so far took all its bytes.
    bool ok() const { return ok_; }

private:
    // Room for the longest text piece or number added at once.
    static constexpr std::size_t pieceRoom = 48;

    void add(long long value) {
        makeRoom();
        used_ = static_cast<std::size_t>(
            std::to_chars(text_ + used_, text_ + sizeof text_, value).ptr - text_);
    }
    template <std::size_t size>
    void add(const char (&text)[size]) {
        makeRoom();
        std::memcpy(text_ + used_, text, size - 1);
        used_ += size - 1;
    }
    void endLine() {
        add("\n");
        writeOut();
    }
    // A line longer than the buffer leaves in more than one write.
    void makeRoom() {
        if (used_ + pieceRoom > sizeof text_) writeOut();
    }
    void writeOut() {
        if (::write(STDOUT_FILENO, text_, used_) != static_cast<ssize_t>(used_)) ok_ = false;
        used_ = 0;
    }

    char text_[1 << 16];
    std::size_t used_ = 0;
    bool ok_ = true;
};
