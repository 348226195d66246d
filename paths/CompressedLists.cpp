#include "paths/CompressedLists.h"

#include "graph/Graph.h"

namespace varnel::detail {

std::size_t cellRoom(const Graph& g) {
    if (g.edgeCount() < std::numeric_limits<int>::max()) {
        const auto edges = static_cast<std::size_t>(g.edgeCount());
        // The console's addAdj appends a cell the edge count leaves out.
        return (g.directed() ? edges : 2 * edges) + g.adjacenciesAppended;
    }
    std::size_t cells = 0;
    for (int v = 0; v < g.vertexCount(); ++v) cells += g.neighbours(v).size();
    return cells;
}

template <typename Offset>
CompressedLists<Offset>::CompressedLists(const Graph& g, std::size_t cells)
    : vertexCount_(g.vertexCount()),
      start_(new Offset[index(vertexCount_) + 1]),
      ids_(new int[cells]) {
    std::size_t at = 0;
    start_[0] = 0;
    for (int v = 0; v < vertexCount_; ++v) {
        const Node* cell = g.getAdjVerticesWithoutTrace(v);
        if (cell != nullptr) {
            ids_[at++] = cell->id;
            cell = cell->next;
        }
        // Most cells after a list's first lie side by side: stepping to the
        // next address, once the cell there is found to be the next, lets
        // the reads of a run go ahead without waiting on each other.
        while (cell != nullptr) {
            while (cell->next == cell + 1) ids_[at++] = (cell++)->id;
            ids_[at++] = cell->id;
            cell = cell->next;
        }
        start_[index(v) + 1] = static_cast<Offset>(at);
    }
}

template class CompressedLists<std::uint32_t>;
template class CompressedLists<std::size_t>;

}  // namespace varnel::detail
