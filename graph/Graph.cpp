#include "graph/Graph.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <new>
#include <stdexcept>
#include <vector>

#include "graph/Bounds.h"
#include "graph/OutputLine.h"
#include "graph/SaturatingCount.h"

namespace {

int checkedVertexCount(int N) {
    if (N < 0) {
        std::cout << "Graph constructor: vertex count " << N << " is negative. Abort." << std::endl;
        throw std::invalid_argument("Graph constructor: vertex count is negative. Abort.");
    }
    return N;
}

void reportEdgeOutOfBounds(int va, int vb, int vertexCount) {
    std::cout << "AddEdge: edge " << va << ", " << vb;
    writeOutOfBoundsTail(vertexCount);
}

void reportSelfLoop(int va, int vb) {
    std::cout << "AddEdge: edge " << va << ", " << vb << "is a self-referencing loop. Abort."
              << std::endl;
}

void reportDuplicate(int va, int vb) {
    std::cout << "addAdj(): duplicate adjacency " << vb << " already exists for " << va
              << ". Ignorning add for " << vb << std::endl;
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

Graph::Graph(int N, bool _isDirected)
    : adj(makeZeroedArray<Node>(static_cast<std::size_t>(checkedVertexCount(N)))),
      shape(makeZeroedArray<Shape>(static_cast<std::size_t>(N))),
      p_vertexCount(N),
      isDirected(_isDirected) {}

Graph::Graph(int N, int E, const int* edges, bool _isDirected) : Graph(N, _isDirected) {
    layOutPairs(E, edges);
}

void Graph::addEdge(int va, int vb) {
    if (!inRange(va) || !inRange(vb)) {
        reportEdgeOutOfBounds(va, vb, p_vertexCount);
        return;
    }
    if (va == vb) {
        reportSelfLoop(va, vb);
        return;
    }
    // Both cells are had before either is linked: a failure leaves no
    // one-way edge behind.
    const std::optional<PendingCell> forward = findRoomFor(va, vb);
    if (!forward) reportDuplicate(va, vb);
    std::optional<PendingCell> backward;
    if (!isDirected) {
        backward = findRoomFor(vb, va);
        if (!backward) reportDuplicate(vb, va);
    }
    if (forward) link(*forward);
    if (backward) link(*backward);
    p_edgeCount = saturatingIncrement(p_edgeCount);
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
    } else {
        reportDuplicate(va, vb);
    }
}

Node* Graph::firstCell(int vid) const { return shape[vid] == Shape::empty ? nullptr : &adj[vid]; }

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
        longLists.emplace(va, LongList(&adj[va], last, length, spare, p_vertexCount)).first->second;
    shape[va] = Shape::indexed;
    return longList;
}

std::size_t Graph::acceptedPairs(std::size_t pairCount, const int* edges) const {
    std::size_t accepted = 0;
    for (std::size_t i = 0; i < pairCount; ++i) {
        if (passesEdgeChecks(edges[2 * i], edges[2 * i + 1])) ++accepted;
    }
    return accepted;
}

// Does what addEdge would do pair by pair, a pass over the pairs at a time:
// counts the cells each list gets, gathers their ids list after list in
// arrival order, drops each list's repeats, then places what is left in one
// block. The refusals are written last, in the order addEdge would write them.
void Graph::layOutPairs(int E, const int* edges) {
    const auto pairCount = static_cast<std::size_t>(std::max(E, 0));
    const std::size_t directions = isDirected ? 1 : 2;
    // The layout needs 12 bytes of scratch for every vertex: an array with
    // fewer adjacencies than half the vertices costs less added pair by pair.
    // Refused pairs add none, so they are left out of the count.
    const auto halfTheVertices = static_cast<std::size_t>(p_vertexCount) / 2;
    if (directions * pairCount < halfTheVertices ||
        directions * acceptedPairs(pairCount, edges) < halfTheVertices) {
        for (std::size_t i = 0; i < pairCount; ++i) addEdge(edges[2 * i], edges[2 * i + 1]);
        return;
    }

    // next[v]: where list v's next id goes. It starts as where the list
    // begins and ends, once all ids are gathered, where it ends.
    std::vector<std::size_t> next(static_cast<std::size_t>(p_vertexCount) + 1, 0);
    for (std::size_t i = 0; i < pairCount; ++i) {
        const int va = edges[2 * i];
        const int vb = edges[2 * i + 1];
        if (!passesEdgeChecks(va, vb)) continue;
        ++next[va + 1];
        if (!isDirected) ++next[vb + 1];
    }
    for (std::size_t v = 1; v < next.size(); ++v) next[v] += next[v - 1];

    std::vector<int> ids(next.back());
    // The pair each gathered id came from, to name its refusal if it repeats.
    std::vector<int> pairOf(ids.size());
    const auto gather = [&](int from, int to, std::size_t pair) {
        const std::size_t at = next[from]++;
        ids[at] = to;
        pairOf[at] = static_cast<int>(pair);
    };
    for (std::size_t i = 0; i < pairCount; ++i) {
        const int va = edges[2 * i];
        const int vb = edges[2 * i + 1];
        if (!passesEdgeChecks(va, vb)) continue;
        gather(va, vb, i);
        if (!isDirected) gather(vb, va, i);
    }

    // Each list's ids that are not repeats move to the front, list after
    // list; next[v] becomes where list v's kept ids end. A repeat is kept as
    // 2 * its pair, plus 1 when it is the reverse adjacency of an undirected
    // pair (which addEdge adds second), so that sorted they stand in the
    // order addEdge would meet them.
    std::vector<std::uint64_t> repeats;
    std::size_t listsWithCells = 0;
    {
        std::vector<int> lastListOf(static_cast<std::size_t>(p_vertexCount), -1);
        std::size_t begin = 0;
        std::size_t kept = 0;
        for (int v = 0; v < p_vertexCount; ++v) {
            const std::size_t end = next[v];
            const std::size_t keptBefore = kept;
            for (std::size_t at = begin; at < end; ++at) {
                int& seenIn = lastListOf[static_cast<std::size_t>(ids[at])];
                if (seenIn == v) {
                    const auto pair = static_cast<std::uint64_t>(pairOf[at]);
                    repeats.push_back(2 * pair + (edges[2 * pair] == v ? 0 : 1));
                    continue;
                }
                seenIn = v;
                ids[kept++] = ids[at];
            }
            if (kept > keptBefore) ++listsWithCells;
            next[v] = kept;
            begin = end;
        }
        ids.resize(kept);
    }
    // Gone before the cells are taken, so that both are never held at once.
    std::vector<int>().swap(pairOf);
    std::sort(repeats.begin(), repeats.end());

    // Each list's first id goes to its cell in adj, the rest to one block, list
    // after list. The repeats take no cells.
    const std::size_t blockCells = ids.size() - listsWithCells;
    Node* block = blockCells > 0 ? cells.takeRun(blockCells) : nullptr;
    std::size_t begin = 0;
    for (int v = 0; v < p_vertexCount; begin = next[v++]) {
        const std::size_t end = next[v];
        if (end == begin) continue;
        Node* last = new (&adj[v]) Node(ids[begin]);
        for (std::size_t at = begin + 1; at < end; ++at, ++block) {
            *block = Node(ids[at]);
            last->next = block;
            last = block;
        }
        shape[v] = Shape::laidOut;
    }

    auto repeat = repeats.begin();
    for (std::size_t i = 0; i < pairCount; ++i) {
        const int va = edges[2 * i];
        const int vb = edges[2 * i + 1];
        if (!inRange(va) || !inRange(vb)) {
            reportEdgeOutOfBounds(va, vb, p_vertexCount);
        } else if (va == vb) {
            reportSelfLoop(va, vb);
        } else {
            for (; repeat != repeats.end() && *repeat / 2 == i; ++repeat) {
                if (*repeat % 2 == 0) {
                    reportDuplicate(va, vb);
                } else {
                    reportDuplicate(vb, va);
                }
            }
            p_edgeCount = saturatingIncrement(p_edgeCount);
        }
    }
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
        __builtin_prefetch(&adj[cell->id]);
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
    std::cout << "\nAdjacencies: All Vertices and their respective adj lists:" << std::endl;
    for (int i = 0; i < p_vertexCount; ++i) {
        OutputLine line;
        line.add(i);
        line.add("-> ");
        line.addList(firstCell(i));
        line.end();
    }
}
