#include "draw/DotDocument.h"

#include <cstddef>
#include <ostream>
#include <streambuf>

#include "graph/Graph.h"
#include "graph/OutputLine.h"
#include "paths/Paths.h"

namespace varnel {

using detail::BasicOutputLine;

namespace {

// Passes the document on to the buffer of the caller's stream, and flushes
// that buffer every few tens of KiB: the document leaves while it is made,
// so that memory stays bounded whatever the vertex count, and a reader such
// as dot can start on it at once. It is handed whole pieces only, through
// sputn, as the line buffer hands them over.
class FlushedInPieces : public std::streambuf {
public:
    explicit FlushedInPieces(std::streambuf* next) : next_(next) {}

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        const std::streamsize put = next_->sputn(text, count);
        unflushed_ += put;
        if (unflushed_ < flushEvery) return put;
        unflushed_ = 0;
        // A failed flush fails the piece, which sets the stream's badbit.
        return next_->pubsync() == 0 ? put : 0;
    }

private:
    static constexpr std::streamsize flushEvery = 32 << 10;

    std::streambuf* next_;
    std::streamsize unflushed_ = 0;
};

// The document goes to the caller's stream through a line buffer, then the
// pieces above; a failure sets the caller's stream's badbit.
class ToStreamInPieces {
public:
    ToStreamInPieces(std::ostream& out, FlushedInPieces& pieces) : out_(&out), pieces_(&pieces) {}
    bool good() const { return out_->good(); }
    std::streambuf* buffer() const { return pieces_; }
    void fail() const { out_->setstate(std::ios::badbit); }

private:
    std::ostream* out_;
    FlushedInPieces* pieces_;
};

using DotWriter = BasicOutputLine<ToStreamInPieces>;

// What a search found, as the drawing marks it; nothing when drawn alone.
class Marks {
public:
    // found may be null.
    explicit Marks(const Paths* found) : found_(found) {}

    bool any() const { return found_ != nullptr; }
    bool isRoot(int vid) const { return found_ != nullptr && vid == found_->getRoot(); }
    bool unreached(int vid) const {
        return found_ != nullptr && !(searched(vid) && found_->hasPathTo(vid));
    }
    bool isTreeEdge(int va, int vb) const {
        return found_ != nullptr && searched(vb) && found_->getFromVertex(vb) == va;
    }

private:
    // The search's answers cover the vertices of the graph it searched.
    bool searched(int vid) const { return vid < found_->vertexCount(); }

    const Paths* found_;
};

void writeVertex(DotWriter& dot, int vid, const Marks& marks) {
    dot.add("  ");
    dot.add(vid);
    if (marks.isRoot(vid)) {
        dot.add(" [shape=doublecircle]");
    } else if (marks.unreached(vid)) {
        dot.add(" [color=grey, fontcolor=grey]");
    }
    dot.add(";\n");
}

// The edges of one list, in its order. Edges in a row that are not marked
// share one statement, "va -> {vb vc ...}", which Graphviz reads as the
// edges in that order: a number per edge, as in the listing. A marked edge
// has a statement of its own.
class ListEdges {
public:
    ListEdges(DotWriter& dot, int va, bool directed) : dot_(dot), va_(va), directed_(directed) {}
    ~ListEdges() { closeGroup(); }

    ListEdges(const ListEdges&) = delete;
    ListEdges& operator=(const ListEdges&) = delete;

    void add(int vb) {
        if (grouped_ == 0) {
            first_ = vb;
        } else {
            if (grouped_ == 1) {
                openStatement();
                dot_.add("{");
                dot_.add(first_);
            }
            dot_.addSpaced(vb);
        }
        ++grouped_;
    }
    void addBold(int vb) {
        closeGroup();
        openStatement();
        dot_.add(vb);
        dot_.add(" [style=bold];\n");
    }

private:
    void openStatement() {
        dot_.add("  ");
        dot_.add(va_);
        if (directed_) {
            dot_.add(" -> ");
        } else {
            dot_.add(" -- ");
        }
    }
    void closeGroup() {
        if (grouped_ == 1) {
            openStatement();
            dot_.add(first_);
            dot_.add(";\n");
        } else if (grouped_ > 1) {
            dot_.add("};\n");
        }
        grouped_ = 0;
    }

    DotWriter& dot_;
    int va_;
    bool directed_;
    // The edges of the open group; the first is written once a second comes.
    std::size_t grouped_ = 0;
    int first_ = 0;
};

// The edges of a directed graph with nothing marked, the document's bulk:
// each list one statement, with no test per edge. Stops once out has failed.
void writePlainEdges(DotWriter& dot, const Graph& g, const std::ostream& out) {
    for (int va = 0; va < g.vertexCount() && out.good(); ++va) {
        const Node* first = g.getAdjVerticesWithoutTrace(va);
        if (first == nullptr) continue;
        dot.add("  ");
        dot.add(va);
        if (first->next == nullptr) {
            dot.add(" -> ");
            dot.add(first->id);
            dot.add(";\n");
            continue;
        }
        dot.add(" -> {");
        dot.add(first->id);
        for (const Node* cell = first->next; cell != nullptr; cell = cell->next) {
            dot.addSpaced(cell->id);
        }
        dot.add("};\n");
    }
}

void writeEdges(DotWriter& dot, const Graph& g, const Marks& marks, const std::ostream& out) {
    const bool directed = g.directed();
    if (directed && !marks.any()) {
        writePlainEdges(dot, g, out);
        return;
    }
    for (int va = 0; va < g.vertexCount() && out.good(); ++va) {
        ListEdges edges(dot, va, directed);
        for (const Node* cell = g.getAdjVerticesWithoutTrace(va); cell != nullptr;
             cell = cell->next) {
            const int vb = cell->id;
            if (!directed && vb < va) continue;
            if (marks.isTreeEdge(va, vb) || (!directed && marks.isTreeEdge(vb, va))) {
                edges.addBold(vb);
            } else {
                edges.add(vb);
            }
        }
    }
}

void writeDocument(std::ostream& out, const Graph& g, const Paths* found) {
    const Marks marks(found);
    FlushedInPieces pieces(out.rdbuf());
    DotWriter dot{ToStreamInPieces(out, pieces)};
    if (g.directed()) {
        dot.add("digraph varnel {\n");
    } else {
        dot.add("graph varnel {\n");
    }
    if (found != nullptr) {
        if (found->kind() == SearchKind::depthFirst) {
            dot.add("  label=\"depth-first search from ");
        } else {
            dot.add("  label=\"breadth-first search from ");
        }
        dot.add(found->getRoot());
        dot.add("\";\n  labelloc=t;\n");
    }
    dot.add("  node [shape=circle];\n");
    // A failed write sets out's badbit; the rest of a document of millions
    // of vertices would then be made for nothing.
    for (int vid = 0; vid < g.vertexCount() && out.good(); ++vid) writeVertex(dot, vid, marks);
    writeEdges(dot, g, marks, out);
    dot.add("}\n");
    dot.handOver();
}

}  // namespace

void writeDot(std::ostream& out, const Graph& g) { writeDocument(out, g, nullptr); }

void writeDot(std::ostream& out, const Graph& g, const Paths& found) {
    writeDocument(out, g, &found);
}

}  // namespace varnel
