/*
 * Keeps the text of a graph's adjacency listing between writes, so that an added edge costs one or
 * two reformatted lines and not a whole new listing. The first write formats every list into the
 * string through a line writer aimed at it; later ones replace the changed lines in place, then
 * send the text to std::cout. Once the text outgrows its room or an allocation fails, the state
 * moves to letGo for good and the graph prints itself.
 */
#include "console/KeptListing.h"

#include <cstring>
#include <iostream>
#include <new>
#include <streambuf>

#include "graph/DecimalCounter.h"
#include "graph/Graph.h"
#include "graph/ListingLine.h"
#include "graph/OutputLine.h"

using varnel::EdgeOutcome;
using varnel::detail::addListingLine;
using varnel::detail::BasicOutputLine;
using varnel::detail::DecimalCounter;

namespace {

// Appends what a line hands over, in pieces, to a string.
class AppendingBuffer : public std::streambuf {
public:
    explicit AppendingBuffer(std::string& text) : text_(text) {}

protected:
    std::streamsize xsputn(const char* piece, std::streamsize count) override {
        // A bad_alloc from here passes up through the line writer to the catch in keepAll or
        // refresh.
        text_.append(piece, static_cast<std::size_t>(count));
        return count;
    }

private:
    std::string& text_;
};

// A line's target that appends to a string; a failed allocation raises.
class ToText {
public:
    explicit ToText(AppendingBuffer& buffer) : buffer_(&buffer) {}
    static bool good() { return true; }
    std::streambuf* buffer() const { return buffer_; }
    static void fail() {}

private:
    AppendingBuffer* buffer_;
};

using TextLine = BasicOutputLine<ToText>;

}  // namespace

KeptListing::KeptListing(const varnel::Graph& g, std::size_t room) : g_(g), room_(room) {}

void KeptListing::writeAfter(int va, int vb, EdgeOutcome outcome) {
    if (state_ == State::notKeptYet) {
        keepAll();
    } else if (state_ == State::kept && outcome == EdgeOutcome::added) {
        refresh(va);
        // An undirected edge also changes vb's list.
        if (!g_.directed()) refresh(vb);
    }
    // Tested afresh, since keepAll or refresh may just have let the text go; this same call then
    // still writes a listing.
    if (state_ == State::kept) {
        writeKept();
    } else {
        g_.printAdj();
    }
}

void KeptListing::keepAll() {
    try {
        AppendingBuffer buffer(text_);
        TextLine line{ToText(buffer)};
        DecimalCounter vertex;
        for (int v = 0; v < g_.vertexCount(); ++v, vertex.increment()) {
            addListingLine(line, vertex, g_.getAdjVerticesWithoutTrace(v));
            line.add("\n");
            if (text_.size() > room_) return letGo();
        }
        line.handOver();
        // The last piece reaches text_ only with handOver, so the size is tested once more.
        if (text_.size() > room_) return letGo();
        state_ = State::kept;
    } catch (const std::bad_alloc&) {
        letGo();
    }
}

// v's line formatted again in its place.
void KeptListing::refresh(int v) {
    try {
        std::string fresh;
        AppendingBuffer buffer(fresh);
        TextLine line{ToText(buffer)};
        addListingLine(line, v, g_.getAdjVerticesWithoutTrace(v));
        line.add("\n");
        line.handOver();
        const std::size_t start = lineStart(v);
        // The old length counts the line end: a line from 10 with its '\n' at 14 gives 5.
        const std::size_t old = text_.find('\n', start) + 1 - start;
        if (text_.size() - old + fresh.size() > room_) return letGo();
        text_.replace(start, old, fresh);
    } catch (const std::bad_alloc&) {
        letGo();
    }
}

std::size_t KeptListing::lineStart(int v) const {
    std::size_t start = 0;
    // Vertex v's line follows v line ends: with '\n' at 4 and 9, v = 2 starts at 10.
    for (int line = 0; line < v; ++line) start = text_.find('\n', start) + 1;
    return start;
}

void KeptListing::letGo() {
    state_ = State::letGo;
    // The swap gives the memory back, where clear() may keep the capacity.
    std::string().swap(text_);
}

// The heading, then each kept line in a write of its own, as printAdj's
// lines end: a stream gone bad writes no more.
void KeptListing::writeKept() const {
    std::cout << varnel::detail::listingHeading << std::endl;
    std::streambuf* const out = std::cout.rdbuf();
    const char* at = text_.data();
    const char* const end = at + text_.size();
    while (at < end && std::cout.good()) {
        // memchr finds a line end because each kept line has one.
        const char* const lineEnd =
            static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at))) + 1;
        const auto size = static_cast<std::streamsize>(lineEnd - at);
        if (out->sputn(at, size) != size || out->pubsync() == -1) {
            std::cout.setstate(std::ios::badbit);
        }
        at = lineEnd;
    }
}
