#include "draw/DotDocument.h"

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <vector>

#include "graph/Graph.h"
#include "graph/OutputLine.h"
#include "paths/ConnectedParts.h"
#include "paths/Paths.h"
#include "paths/StronglyConnectedParts.h"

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

// How an edge is drawn.
enum class EdgeMark { plain, tree, back, forward, cross };

// When a depth-first search reached each vertex and when it finished it, on
// one clock: which tells an edge's kind.
class SearchTimes : public SearchObserver {
public:
    explicit SearchTimes(int vertexCount)
        : discovered_(static_cast<std::size_t>(vertexCount), -1),
          finished_(static_cast<std::size_t>(vertexCount), -1) {}

    void discoverVertex(int v, int /*from*/) { discovered_[index(v)] = clock_++; }
    void finishVertex(int v, int /*from*/) { finished_[index(v)] = clock_++; }

    bool reached(int v) const { return discovered_[index(v)] >= 0; }
    // The kind of va -> vb, not a tree edge, once the search is done; va reached.
    EdgeMark kindOf(int va, int vb) const {
        if (discovered_[index(vb)] < discovered_[index(va)]) {
            // vb is on va's walk exactly when it finished after va.
            return finished_[index(va)] < finished_[index(vb)] ? EdgeMark::back : EdgeMark::cross;
        }
        return EdgeMark::forward;
    }

private:
    static std::size_t index(int v) { return static_cast<std::size_t>(v); }

    std::vector<int> discovered_;
    std::vector<int> finished_;
    int clock_ = 0;
};

// What a search found, as the drawing marks it; nothing when drawn alone.
class Marks {
public:
    // found may be null.
    Marks(const Graph& g, const Paths* found, DotMarks asked) : found_(found), times_(0) {
        if (found == nullptr) return;
        const int root = found->getRoot();
        if (asked.edgeKinds && found->kind() == SearchKind::depthFirst && root >= 0 &&
            root < g.vertexCount()) {
            times_ = SearchTimes(g.vertexCount());
            const Paths again(g, root, SearchKind::depthFirst, times_);
            kinds_ = sameTree(again, *found, g.vertexCount());
        }
        if (asked.strongParts) colourParts(g);
    }

    bool any() const { return found_ != nullptr; }
    bool isRoot(int vid) const { return found_ != nullptr && vid == found_->getRoot(); }
    bool unreached(int vid) const {
        return found_ != nullptr && !(searched(vid) && found_->hasPathTo(vid));
    }
    bool isTreeEdge(int va, int vb) const {
        return found_ != nullptr && searched(vb) && found_->getFromVertex(vb) == va;
    }
    // va -> vb, or, undirected, va -- vb drawn from va.
    EdgeMark edgeMark(int va, int vb, bool directed) const {
        if (isTreeEdge(va, vb) || (!directed && isTreeEdge(vb, va))) return EdgeMark::tree;
        if (!kinds_ || !times_.reached(va)) return EdgeMark::plain;
        // Undirected, an edge off the tree joins a vertex to one on its walk.
        if (!directed) return EdgeMark::back;
        return times_.kindOf(va, vb);
    }
    // The palette's colour of vid's part, from 1; 0 when it has none.
    int partColour(int vid) const { return colours_.empty() ? 0 : colours_[index(vid)]; }

private:
    static constexpr int paletteSize = 8;

    static std::size_t index(int v) { return static_cast<std::size_t>(v); }
    // The search's answers cover the vertices of the graph it searched.
    bool searched(int vid) const { return vid < found_->vertexCount(); }
    // Whether a and b reached the same vertices of g, each from the same one.
    static bool sameTree(const Paths& a, const Paths& b, int vertexCount) {
        for (int v = 0; v < vertexCount; ++v) {
            if (a.reaches(v) != b.reaches(v) || a.predecessor(v) != b.predecessor(v)) return false;
        }
        return true;
    }
    // Each part of two vertices or more a colour, in the parts' order.
    void colourParts(const Graph& g) {
        const VertexParts parts = g.directed() ? stronglyConnectedParts(g) : connectedParts(g);
        std::vector<int> size(index(parts.count()));
        for (const int part : parts.byVertex()) ++size[index(part)];
        std::vector<int> colourOfPart(index(parts.count()));
        int shared = 0;
        for (std::size_t part = 0; part < size.size(); ++part) {
            if (size[part] > 1) colourOfPart[part] = shared++ % paletteSize + 1;
        }
        colours_.resize(index(g.vertexCount()));
        for (int v = 0; v < g.vertexCount(); ++v) {
            colours_[index(v)] = colourOfPart[index(parts.partOf(v))];
        }
    }

    const Paths* found_;
    bool kinds_ = false;
    SearchTimes times_;
    std::vector<int> colours_;  // empty unless the parts were asked for
};

void writeVertex(DotWriter& dot, int vid, const Marks& marks) {
    dot.add("  ");
    dot.add(vid);
    const int colour = marks.partColour(vid);
    const bool root = marks.isRoot(vid);
    const bool grey = !root && marks.unreached(vid);
    if (root) {
        dot.add(" [shape=doublecircle");
    } else if (grey) {
        dot.add(" [color=grey, fontcolor=grey");
    }
    if (colour > 0) {
        if (root || grey) {
            dot.add(", ");
        } else {
            dot.add(" [");
        }
        dot.add("style=filled, fillcolor=\"/pastel28/");
        dot.add(colour);
        dot.add("\"");
    }
    if (root || grey || colour > 0) dot.add("]");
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
    void addMarked(int vb, EdgeMark mark) {
        closeGroup();
        openStatement();
        dot_.add(vb);
        switch (mark) {
            case EdgeMark::tree:
                dot_.add(" [style=bold];\n");
                return;
            case EdgeMark::back:
                dot_.add(" [style=dashed, label=\"back\"];\n");
                return;
            case EdgeMark::forward:
                dot_.add(" [style=dotted, label=\"forward\"];\n");
                return;
            case EdgeMark::cross:
                dot_.add(" [style=dotted, label=\"cross\"];\n");
                return;
            case EdgeMark::plain:
                break;
        }
        dot_.add(";\n");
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
            const EdgeMark mark = marks.edgeMark(va, vb, directed);
            if (mark == EdgeMark::plain) {
                edges.add(vb);
            } else {
                edges.addMarked(vb, mark);
            }
        }
    }
}

void writeDocument(std::ostream& out, const Graph& g, const Paths* found, DotMarks asked) {
    const Marks marks(g, found, asked);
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

void writeDot(std::ostream& out, const Graph& g) { writeDocument(out, g, nullptr, DotMarks()); }

void writeDot(std::ostream& out, const Graph& g, const Paths& found) {
    writeDocument(out, g, &found, DotMarks());
}

void writeDot(std::ostream& out, const Graph& g, const Paths& found, DotMarks marks) {
    writeDocument(out, g, &found, marks);
}

}  // namespace varnel
