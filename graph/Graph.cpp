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

namespace {

int checkedVertexCount(int N) {
    if (N < 0) {
        std::cout << "Graph constructor: vertex count " << N << " is negative. Abort." << std::endl;
        throw std::invalid_argument("Graph constructor: vertex count is negative. Abort.");
    }
    return N;
}

// N zeroed entries of T.
template <typename T>
T* zeroedArray(int N) {
    // calloc may answer null for zero bytes, which is no failure. T is a
    // pointer for the heads array, on purpose.
    // NOLINTNEXTLINE(bugprone-sizeof-expression)
    void* entries = std::calloc(N == 0 ? 1 : static_cast<std::size_t>(N), sizeof(T));
    if (entries == nullptr) throw std::bad_alloc();
    return static_cast<T*>(entries);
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

// Runs stop growing at 1 MiB: a longer one would save few cache misses, and
// could leave much memory unused.
constexpr std::size_t longestRun = std::size_t{1} << 16;

}  // namespace

Graph::Graph(int N, bool _isDirected)
    : adj(zeroedArray<Node*>(checkedVertexCount(N))),
      spare(zeroedArray<int>(N)),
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
    // One walk both checks for vb and finds the last cell.
    Node* last = nullptr;
    std::size_t length = 0;
    for (Node* cell = adj[va]; cell != nullptr; cell = cell->next, ++length) {
        if (cell->id == vb) {
            reportDuplicate(va, vb);
            return;
        }
        last = cell;
    }
    Node* cell;
    if (spare[va] > 0) {
        // Spare cells exist only behind a last cell, in its run.
        cell = last + 1;
        --spare[va];
    } else {
        // A new run twice as long as the list so far: a list of d cells lies
        // in about log3(d) runs, so walking it reads few places of memory,
        // and at most two thirds of its cells stand unused.
        const std::size_t run = std::clamp<std::size_t>(2 * length, 2, longestRun);
        cell = cells.takeRun(run);
        spare[va] = static_cast<int>(run - 1);
    }
    *cell = Node(vb);
    (last != nullptr ? last->next : adj[va]) = cell;
}

// Does what addEdge would do pair by pair, a pass over the pairs at a time:
// counts the cells each list gets, places them in one block, list after list
// in arrival order, then drops each list's repeats and links what is left.
// The refusals are written last, in the order addEdge would write them.
void Graph::layOutPairs(int E, const int* edges) {
    const auto pairCount = static_cast<std::size_t>(std::max(E, 0));
    const std::size_t directions = isDirected ? 1 : 2;
    // The layout needs 12 bytes of scratch for every vertex: an array with
    // fewer adjacencies than half the vertices costs less added pair by pair.
    if (directions * pairCount < static_cast<std::size_t>(p_vertexCount) / 2) {
        for (std::size_t i = 0; i < pairCount; ++i) addEdge(edges[2 * i], edges[2 * i + 1]);
        return;
    }

    // next[v]: where list v's next cell goes. It starts as where the list
    // begins and ends, once all cells are placed, where it ends.
    std::vector<std::size_t> next(static_cast<std::size_t>(p_vertexCount) + 1, 0);
    for (std::size_t i = 0; i < pairCount; ++i) {
        const int va = edges[2 * i];
        const int vb = edges[2 * i + 1];
        if (!passesEdgeChecks(va, vb)) continue;
        ++next[va + 1];
        if (!isDirected) ++next[vb + 1];
    }
    for (std::size_t v = 1; v < next.size(); ++v) next[v] += next[v - 1];

    const std::size_t cellCount = next.back();
    Node* const block = cellCount > 0 ? cells.takeRun(cellCount) : nullptr;
    // The pair each placed cell came from, to name its refusal if it repeats.
    std::vector<int> pairOf(cellCount);
    const auto place = [&](int from, int to, std::size_t pair) {
        const std::size_t at = next[from]++;
        block[at] = Node(to);
        pairOf[at] = static_cast<int>(pair);
    };
    for (std::size_t i = 0; i < pairCount; ++i) {
        const int va = edges[2 * i];
        const int vb = edges[2 * i + 1];
        if (!passesEdgeChecks(va, vb)) continue;
        place(va, vb, i);
        if (!isDirected) place(vb, va, i);
    }

    // A repeat is kept as 2 * its pair, plus 1 when it is the reverse
    // adjacency of an undirected pair (which addEdge adds second), so that
    // sorted they stand in the order addEdge would meet them.
    std::vector<std::uint64_t> repeats;
    std::vector<int> lastListOf(static_cast<std::size_t>(p_vertexCount), -1);
    std::size_t begin = 0;
    for (int v = 0; v < p_vertexCount; begin = next[v++]) {
        std::size_t kept = begin;
        for (std::size_t at = begin; at < next[v]; ++at) {
            int& seenIn = lastListOf[static_cast<std::size_t>(block[at].id)];
            if (seenIn == v) {
                const auto pair = static_cast<std::uint64_t>(pairOf[at]);
                repeats.push_back(2 * pair + (edges[2 * pair] == v ? 0 : 1));
                continue;
            }
            seenIn = v;
            block[kept++] = block[at];
        }
        for (std::size_t at = begin; at + 1 < kept; ++at) block[at].next = &block[at + 1];
        if (kept > begin) adj[v] = &block[begin];
        // The cells of the repeats stay behind the list, for it to grow into.
        spare[v] = static_cast<int>(next[v] - kept);
    }
    std::sort(repeats.begin(), repeats.end());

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
            ++p_edgeCount;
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
    if (debug) {
        OutputLine line;
        line.add(adjacentTracePrefix);
        line.add(vid);
        line.add(": ");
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
        OutputLine line;
        line.add(i);
        line.add("-> ");
        line.addList(adj[i]);
        line.end();
    }
}
