// The edge-array constructor's work: what addEdge would do pair by pair, a
// pass over the pairs at a time. It counts the cells each list gets, gathers
// their ids list after list in arrival order, drops each list's repeats,
// places what is left in one block, then writes the refusals in the order
// addEdge would write them.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "graph/Graph.h"
#include "graph/Refusals.h"

namespace varnel {

using detail::reportDuplicate;
using detail::reportEdgeOutOfBounds;
using detail::reportSelfLoop;

namespace {

// addEdge's range and loop checks for a vertex count held in a local: the passes
// below store ints and sizes, which the compiler must otherwise assume may
// change the graph's own count, and so read it again for every pair.
// A negative id compares as a huge unsigned one, so each id takes one test.
bool acceptsEdge(int va, int vb, int vertexCount) {
    const auto count = static_cast<unsigned>(vertexCount);
    return static_cast<unsigned>(va) < count && static_cast<unsigned>(vb) < count && va != vb;
}

// A place among all lists' cells. Each pair gives at most two cells and there
// are at most the largest int of pairs, so 32 bits hold any place: half the
// memory of a size, which the gathering's scattered stores feel.
using CellPlace = std::uint32_t;
static_assert(2 * std::uint64_t{INT_MAX} <= UINT32_MAX, "every cell's place fits in a CellPlace");

}  // namespace

// The scratch of one layout, handed from step to step.
struct Graph::Layout {
    std::size_t pairCount;
    const int* edges;
    // next[v]: where list v's next id goes. Counting makes it where the list
    // begins; gathering, where it ends; dropping repeats, where its kept ids end.
    std::vector<CellPlace> next;
    std::vector<int> ids;
    // The pair each gathered id came from, to name its refusal if it repeats;
    // empty when refusals are not written.
    std::vector<int> pairOf;
    // A repeat is kept as 2 * its pair, plus 1 when it is the reverse
    // adjacency of an undirected pair (which addEdge adds second), so that
    // sorted they stand in the order addEdge would meet them.
    std::vector<std::uint64_t> repeats;
    std::size_t listsWithCells = 0;
    // The pairs that passed the range and loop checks.
    std::size_t accepted = 0;
    // Whether refusals are written, or only counted as addEdge counts them.
    bool reports;

    int from(std::size_t pair) const { return edges[2 * pair]; }
    int to(std::size_t pair) const { return edges[2 * pair + 1]; }
};

void Graph::layOutPairs(int E, const int* edges, bool reports) {
    Layout layout{static_cast<std::size_t>(std::max(E, 0)), edges, {}, {}, {}, {}, 0, 0, reports};
    if (costsLessPairByPair(layout)) {
        for (std::size_t i = 0; i < layout.pairCount; ++i) {
            if (reports) {
                addEdge(layout.from(i), layout.to(i));
            } else {
                insertEdge(layout.from(i), layout.to(i));
            }
        }
        return;
    }
    countCells(layout);
    gatherIds(layout);
    dropRepeats(layout);
    placeLists(layout);
    reportPairs(layout);
}

bool Graph::costsLessPairByPair(const Layout& layout) const {
    // The layout needs 12 bytes of scratch for every vertex: an array with
    // fewer adjacencies than half the vertices costs less added pair by pair.
    // Refused pairs add none, so they are left out of the count.
    const std::size_t directions = isDirected ? 1 : 2;
    const auto halfTheVertices = static_cast<std::size_t>(p_vertexCount) / 2;
    if (directions * layout.pairCount < halfTheVertices) return true;
    // Counting stops once enough pairs pass: a large array is not read twice.
    std::size_t adjacencies = 0;
    for (std::size_t i = 0; i < layout.pairCount && adjacencies < halfTheVertices; ++i) {
        if (acceptsEdge(layout.from(i), layout.to(i), p_vertexCount)) adjacencies += directions;
    }
    return adjacencies < halfTheVertices;
}

void Graph::countCells(Layout& layout) const {
    std::vector<CellPlace>& next = layout.next;
    next.assign(static_cast<std::size_t>(p_vertexCount) + 1, 0);
    // In locals, for the counts' stores could otherwise change them.
    CellPlace* const counts = next.data();
    const int* const edges = layout.edges;
    const std::size_t pairCount = layout.pairCount;
    const int vertexCount = p_vertexCount;
    const bool directed = isDirected;
    std::size_t accepted = 0;
    for (std::size_t i = 0; i < pairCount; ++i) {
        const int va = edges[2 * i];
        const int vb = edges[2 * i + 1];
        if (!acceptsEdge(va, vb, vertexCount)) continue;
        ++accepted;
        ++counts[va + 1];
        if (!directed) ++counts[vb + 1];
    }
    layout.accepted = accepted;
    for (std::size_t v = 1; v < next.size(); ++v) next[v] += next[v - 1];
}

void Graph::gatherIds(Layout& layout) const {
    layout.ids.resize(layout.next.back());
    if (layout.reports) layout.pairOf.resize(layout.ids.size());
    // In locals, for the ids' stores could otherwise change them.
    CellPlace* const next = layout.next.data();
    int* const ids = layout.ids.data();
    int* const pairOf = layout.reports ? layout.pairOf.data() : nullptr;
    const int* const edges = layout.edges;
    const std::size_t pairCount = layout.pairCount;
    const int vertexCount = p_vertexCount;
    const bool directed = isDirected;
    const auto gather = [&](int from, int to, std::size_t pair) {
        const std::size_t at = next[from]++;
        ids[at] = to;
        if (pairOf != nullptr) pairOf[at] = static_cast<int>(pair);
    };
    for (std::size_t i = 0; i < pairCount; ++i) {
        const int va = edges[2 * i];
        const int vb = edges[2 * i + 1];
        if (!acceptsEdge(va, vb, vertexCount)) continue;
        gather(va, vb, i);
        if (!directed) gather(vb, va, i);
    }
}

void Graph::dropRepeats(Layout& layout) const {
    // Each list's ids that are not repeats move to the front, list after list.
    std::vector<int>& ids = layout.ids;
    {
        std::vector<int> lastListOf(static_cast<std::size_t>(p_vertexCount), -1);
        std::size_t begin = 0;
        std::size_t kept = 0;
        for (int v = 0; v < p_vertexCount; ++v) {
            const std::size_t end = layout.next[v];
            const std::size_t keptBefore = kept;
            for (std::size_t at = begin; at < end; ++at) {
                int& seenIn = lastListOf[static_cast<std::size_t>(ids[at])];
                if (seenIn == v) {
                    if (!layout.reports) continue;
                    const auto pair = static_cast<std::size_t>(layout.pairOf[at]);
                    layout.repeats.push_back(2 * std::uint64_t{pair} +
                                             (layout.from(pair) == v ? 0 : 1));
                    continue;
                }
                seenIn = v;
                ids[kept++] = ids[at];
            }
            if (kept > keptBefore) ++layout.listsWithCells;
            layout.next[v] = static_cast<CellPlace>(kept);
            begin = end;
        }
        ids.resize(kept);
    }
    // Gone before the cells are taken, so that both are never held at once.
    std::vector<int>().swap(layout.pairOf);
    std::sort(layout.repeats.begin(), layout.repeats.end());
}

void Graph::placeLists(const Layout& layout) {
    // Each list's first id goes to its cell in adj, the rest to one block, list
    // after list. The repeats take no cells.
    const std::vector<int>& ids = layout.ids;
    const std::size_t blockCells = ids.size() - layout.listsWithCells;
    Node* block = blockCells > 0 ? cells.takeRun(blockCells) : nullptr;
    std::size_t begin = 0;
    for (int v = 0; v < p_vertexCount; begin = layout.next[v++]) {
        const std::size_t end = layout.next[v];
        if (end == begin) continue;
        Node* last = new (&adj[v]) Node(ids[begin]);
        for (std::size_t at = begin + 1; at < end; ++at, ++block) {
            new (block) Node(ids[at]);
            last->next = block;
            last = block;
        }
        shape[v] = Shape::laidOut;
    }
}

void Graph::reportPairs(const Layout& layout) {
    if (!layout.reports) {
        p_edgeCount.countMany(layout.accepted);
        return;
    }
    auto repeat = layout.repeats.begin();
    for (std::size_t i = 0; i < layout.pairCount; ++i) {
        const int va = layout.from(i);
        const int vb = layout.to(i);
        if (!inRange(va) || !inRange(vb)) {
            if (layout.reports) reportEdgeOutOfBounds(va, vb, p_vertexCount);
            continue;
        }
        if (va == vb) {
            if (layout.reports) reportSelfLoop(va, vb);
            continue;
        }
        for (; repeat != layout.repeats.end() && *repeat / 2 == i; ++repeat) {
            if (!layout.reports) continue;
            if (*repeat % 2 == 0) {
                reportDuplicate(va, vb);
            } else {
                reportDuplicate(vb, va);
            }
        }
        p_edgeCount.countOne();
    }
}

}  // namespace varnel
