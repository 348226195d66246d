#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>

#include "graph/Graph.h"

namespace varnel {

int Graph::addVertex() {
    constexpr int largest = std::numeric_limits<int>::max();
    if (p_vertexCount == largest) {
        throw std::length_error(
            "Graph::addVertex: the graph has as many vertices as an int counts");
    }
    // Room doubles, so that each vertex costs the same on average.
    if (p_vertexCount == room) makeRoom(room > largest / 2 ? largest : std::max(2 * room, 8));
    return p_vertexCount++;
}

void Graph::makeRoom(int vertexRoom) {
    const auto size = static_cast<std::size_t>(vertexRoom);
    detail::ZeroedArray<Node> newAdj = detail::makeZeroedArray<Node>(size);
    detail::ZeroedArray<Shape> newShape = detail::makeZeroedArray<Shape>(size);
    // A long list's set of ids may be a bit per vertex, which must cover the new ids.
    for (auto& entry : longLists) entry.second.allowIds(size);
    // Only the lists with cells are copied: the rest of both arrays stays
    // unwritten, and costs no memory, as it did before.
    for (int v = 0; v < p_vertexCount; ++v) {
        if (shape[v] == Shape::empty) continue;
        newAdj[v] = adj[v];
        newShape[v] = shape[v];
    }
    adj = std::move(newAdj);
    shape = std::move(newShape);
    room = vertexRoom;
}

}  // namespace varnel
