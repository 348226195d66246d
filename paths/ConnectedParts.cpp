/*
 * Labels each vertex with the number of its search tree: a breadth-first search of the whole graph
 * drives an observer, whose labels and count become the answer.
 */
#include "paths/ConnectedParts.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "graph/Graph.h"
#include "paths/Paths.h"

namespace varnel {

namespace {

// Each tree of the search is a part, numbered as it starts.
class TreeParts : public SearchObserver {
public:
    explicit TreeParts(int vertexCount) : part_(static_cast<std::size_t>(vertexCount)) {}

    void startVertex(int /*root*/) { ++count_; }
    // startVertex must have counted this tree already: in the first, count_ is 1 and the part 0.
    void discoverVertex(int v, int /*from*/) { part_[static_cast<std::size_t>(v)] = count_ - 1; }

    VertexParts parts() && { return VertexParts(std::move(part_), count_); }

private:
    std::vector<int> part_;
    int count_ = 0;
};

}  // namespace

VertexParts connectedParts(const Graph& g) {
    if (g.directed()) throw std::invalid_argument("connectedParts: the graph is directed");
    TreeParts parts(g.vertexCount());
    // The constructor runs the search; only what parts gathered is used afterwards.
    const Paths forest(g, everyVertex, SearchKind::breadthFirst, parts);
    return std::move(parts).parts();
}

}  // namespace varnel
