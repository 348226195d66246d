#include "graph/Graph.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "graph/Bounds.h"
#include "graph/ListingLine.h"
#include "graph/OutputLine.h"
#include "graph/Refusals.h"

namespace varnel {

using detail::DecimalCounter;
using detail::LongList;
using detail::makeZeroedArray;
using detail::OutputLine;
using detail::reportDuplicate;
using detail::reportEdgeOutOfBounds;
using detail::reportSelfLoop;
using detail::reportVertexOutOfBounds;
using detail::throwOutOfRange;
using detail::writeOutOfBoundsTail;

namespace {

int checkedVertexCount(int N) {
    if (N < 0) throw std::invalid_argument("Graph constructor: vertex count is negative. Abort.");
    return N;
}

int reportedVertexCount(int N) {
    if (N < 0)
        std::cout << "Graph constructor: vertex count " << N << " is negative. Abort." << std::endl;
    return N;
}

constexpr char adjacentTracePrefix[] = "getAdjVertices() find vertices adjacent to ";

// A list gets its LongList once it holds this many cells. Walking a shorter
// one reads few runs; a LongList costs a lookup and its slots.
constexpr std::size_t longListLength = 128;

// Runs stop growing at 1 MiB: a longer one would save few cache misses, and
// could leave much memory unused.
constexpr std::size_t longestRun = std::size_t{1} << 16;

// The cells a grown list of length cells has room for: its first cell, then
// runs that fill it up to 4, 8, 16 ... cells, so that a list of d cells lies
// in about log2(d) places and at most half of its cells stand unused.
std::size_t grownCapacity(std::size_t length) {
    if (length <= 1) return length;
    std::size_t capacity = 4;
    while (capacity < length) capacity *= 2;
    return capacity;
}

}  // namespace

Graph::Graph(Quiet, int N, bool directed)
    : adj(makeZeroedArray<Node>(static_cast<std::size_t>(checkedVertexCount(N)))),
      shape(makeZeroedArray<Shape>(static_cast<std::size_t>(N))),
      p_vertexCount(N),
      room(N),
      isDirected(directed) {}

Graph::Graph(Quiet, int N, int E, const int* edges, bool directed) : Graph(quiet, N, directed) {
    layOutPairs(E, edges, false);
}

Graph::Graph(int N, bool directed) : Graph(quiet, reportedVertexCount(N), directed) {}

Graph::Graph(int N, int E, const int* edges, bool directed) : Graph(N, directed) {
    layOutPairs(E, edges, true);
}

Graph::Graph(Graph&& other) noexcept
    : adj(std::move(other.adj)),
      shape(std::move(other.shape)),
      longLists(std::move(other.longLists)),
      cells(std::move(other.cells)),
      p_edgeCount(std::exchange(other.p_edgeCount, detail::SaturatingCount())),
      adjacenciesAppended(std::exchange(other.adjacenciesAppended, 0)),
      p_vertexCount(std::exchange(other.p_vertexCount, 0)),
      room(std::exchange(other.room, 0)),
      isDirected(other.isDirected) {
    other.longLists.clear();
}

Graph& Graph::operator=(Graph&& other) noexcept {
    if (this != &other) {
        adj = std::move(other.adj);
        shape = std::move(other.shape);
        longLists = std::move(other.longLists);
        other.longLists.clear();
        cells = std::move(other.cells);
        p_edgeCount = std::exchange(other.p_edgeCount, detail::SaturatingCount());
        adjacenciesAppended = std::exchange(other.adjacenciesAppended, 0);
        p_vertexCount = std::exchange(other.p_vertexCount, 0);
        room = std::exchange(other.room, 0);
        isDirected = other.isDirected;
    }
    return *this;
}

EdgeOutcome Graph::addEdge(int va, int vb) { return storeEdge<true>(va, vb); }

EdgeOutcome Graph::insertEdge(int va, int vb) { return storeEdge<false>(va, vb); }

template <bool reports>
EdgeOutcome Graph::storeEdge(int va, int vb) {
    if (!inRange(va) || !inRange(vb)) {
        if (reports) reportEdgeOutOfBounds(va, vb, p_vertexCount);
        return EdgeOutcome::outOfRange;
    }
    if (va == vb) {
        if (reports) reportSelfLoop(va, vb);
        return EdgeOutcome::selfLoop;
    }
    // Both cells are had before either is linked: a failure leaves no
    // one-way edge behind.
    const std::optional<PendingCell> forward = findRoomFor(va, vb);
    if (!forward && reports) reportDuplicate(va, vb);
    std::optional<PendingCell> backward;
    if (!isDirected) {
        backward = findRoomFor(vb, va);
        if (!backward && reports) reportDuplicate(vb, va);
    }
    if (forward) link(*forward);
    if (backward) link(*backward);
    p_edgeCount.countOne();
    return forward || backward ? EdgeOutcome::added : EdgeOutcome::duplicate;
}

void Graph::addAdj(int va, int vb) {
    if (!inRange(va) || !inRange(vb)) {
        std::cout << "addAdj: edge " << va << ", " << vb << ' ';
        writeOutOfBoundsTail(p_vertexCount);
        return;
    }
    const std::optional<PendingCell> pending = findRoomFor(va, vb);
    if (pending) {
        link(*pending);
        ++adjacenciesAppended;
    } else {
        reportDuplicate(va, vb);
    }
}

std::optional<Graph::PendingCell> Graph::findRoomFor(int va, int id) {
    LongList* longList = nullptr;
    if (shape[va] == Shape::indexed) {
        longList = &longLists.find(va)->second;
    } else {
        // One walk both checks for id and finds the last cell.
        Node* last = nullptr;
        std::size_t length = 0;
        for (Node* cell = firstCell(va); cell != nullptr; cell = cell->next, ++length) {
            if (cell->id == id) return std::nullopt;
            last = cell;
        }
        if (last == nullptr) return PendingCell{va, id, nullptr, &adj[va], 0, nullptr};
        // Only a list of one cell ends in adj, and it is always full.
        const std::size_t capacity = shape[va] == Shape::laidOut ? length : grownCapacity(length);
        if (length < longListLength) {
            if (capacity > length) return PendingCell{va, id, last, last + 1, 0, nullptr};
            const std::size_t run = grownCapacity(length + 1) - length;
            return PendingCell{va, id, last, cells.takeRun(run), run, nullptr};
        }
        longList = &indexList(va, last, length, capacity - length);
    }
    if (longList->contains(id)) return std::nullopt;
    longList->reserveOne();
    if (longList->spare() > 0) {
        return PendingCell{va, id, longList->last(), longList->last() + 1, 0, longList};
    }
    const std::size_t run = std::clamp(longList->length() / 2, longListLength, longestRun);
    return PendingCell{va, id, longList->last(), cells.takeRun(run), run, longList};
}

void Graph::link(const PendingCell& pending) noexcept {
    new (pending.cell) Node(pending.id);
    if (pending.last != nullptr) pending.last->next = pending.cell;
    if (pending.longList != nullptr) {
        pending.longList->append(pending.cell, pending.runCells);
    } else if (pending.last == nullptr || pending.runCells > 0) {
        shape[pending.va] = Shape::grown;
    }
}

LongList& Graph::indexList(int va, Node* last, std::size_t length, std::size_t spare) {
    LongList& longList =
        longLists.emplace(va, LongList(&adj[va], last, length, spare, room)).first->second;
    shape[va] = Shape::indexed;
    return longList;
}

const Node* Graph::getAdjVertices(int vid) const {
    constexpr bool debug = true;
    if (!inRange(vid)) {
        if (debug) std::cout << adjacentTracePrefix << vid << ": ";
        reportVertexOutOfBounds("getAdjVertices: vertex ", vid, p_vertexCount);
        return nullptr;
    }
    const Node* const first = firstCell(vid);
    // A search expands these vertices next: their first cells, far apart in
    // memory, are asked for now, to arrive while this list is written out.
    for (const Node* cell = first; cell != nullptr; cell = cell->next) {
        detail::prefetchAddress(&adj[cell->id]);
    }
    if (debug) {
        OutputLine line;
        line.add(adjacentTracePrefix);
        line.add(vid);
        line.add(": ");
        line.addList(first);
        line.end();
    }
    return first;
}

Neighbours Graph::neighbours(int vid) const {
    if (!inRange(vid)) throwOutOfRange("Graph::neighbours: vertex ", vid, p_vertexCount);
    return Neighbours(firstCell(vid));
}

int Graph::degree(int vid) const {
    if (!inRange(vid)) {
        reportVertexOutOfBounds("degree(): vertex ", vid, p_vertexCount);
        return -1;
    }
    int cells = 0;
    for (const Node* cell = firstCell(vid); cell != nullptr; cell = cell->next) ++cells;
    return cells;
}

void Graph::printAdj() const {
    std::cout << detail::listingHeading << std::endl;
    DecimalCounter vertex;
    for (int i = 0; i < p_vertexCount; ++i, vertex.increment()) {
        OutputLine line;
        detail::addListingLine(line, vertex, firstCell(i));
        line.end();
    }
}

}  // namespace varnel
