#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "graph/Prefetch.h"

namespace varnel {
class Graph;
}

namespace varnel::detail {

// A copy of a graph's lists as compressed rows: every list's ids side by
// side, in list order and vertex order, and where each list starts, as an
// Offset. A depth-first search cannot ask for its next list ahead of
// reading the id that names it, and waits on each list it enters; four
// bytes an id where a cell takes sixteen keep far more of the lists in the
// cache, which pays for the one pass that copies them. Costs 4 bytes a cell
// and an Offset a vertex.
template <typename Offset>
class CompressedLists {
public:
    // A place among all lists' ids.
    using Place = Offset;

    // g's lists, with room for cells of them (cellRoom(g) or more).
    CompressedLists(const Graph& g, std::size_t cells);

    int vertexCount() const { return vertexCount_; }
    // v's ids, from begin(v) up to end(v); v must be in range.
    const int* begin(int v) const { return ids_.get() + start_[index(v)]; }
    const int* end(int v) const { return ids_.get() + start_[index(v) + 1]; }
    // Where v's ids start, and so where v - 1's end; v from 0 to vertexCount().
    Place place(int v) const { return start_[index(v)]; }
    // The id at a place.
    int idAt(Place place) const { return ids_[place]; }
    // Asks for where v's ids start, ahead of entering v: a hint.
    void prefetch(int v) const { prefetchAddress(&start_[index(v)]); }
    // Asks for the ids from place on, ahead of a walk's return there: a hint.
    void prefetchPlace(Place place) const { prefetchAddress(ids_.get() + place); }

private:
    static std::size_t index(int v) { return static_cast<std::size_t>(v); }

    int vertexCount_;
    std::unique_ptr<Offset[]> start_;
    std::unique_ptr<int[]> ids_;
};

// Room for every cell of g: its edge count and the cells the console's
// addAdj appended bound them (a repeat is counted and not stored; an
// undirected edge is stored twice), unless the count stopped at the largest
// int; then they are counted.
std::size_t cellRoom(const Graph& g);

// Calls use with g's lists compressed, their offsets in 32 bits where the
// cells fit (half the bytes for the search to miss), and in 64 otherwise.
template <typename Use>
auto withCompressedLists(const Graph& g, Use&& use) {
    const std::size_t cells = cellRoom(g);
    if (cells <= std::numeric_limits<std::uint32_t>::max()) {
        return use(CompressedLists<std::uint32_t>(g, cells));
    }
    return use(CompressedLists<std::size_t>(g, cells));
}

extern template class CompressedLists<std::uint32_t>;
extern template class CompressedLists<std::size_t>;

}  // namespace varnel::detail
