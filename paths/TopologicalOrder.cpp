#include "paths/TopologicalOrder.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "graph/Graph.h"
#include "paths/Paths.h"

namespace varnel {

namespace {

// The vertices as they finish; none once an edge closes a cycle.
class FinishOrder : public SearchObserver {
public:
    explicit FinishOrder(int vertexCount) {
        finished_.reserve(static_cast<std::size_t>(vertexCount));
    }

    void finishVertex(int v, int /*from*/) { finished_.push_back(v); }
    SearchControl backEdge(int /*va*/, int /*vb*/) const { return SearchControl::stop; }

    std::vector<int>& finished() { return finished_; }

private:
    std::vector<int> finished_;
};

}  // namespace

std::optional<std::vector<int>> topologicalOrder(const Graph& g) {
    if (!g.directed()) throw std::invalid_argument("topologicalOrder: the graph is undirected");
    FinishOrder order(g.vertexCount());
    const Paths forest(g, everyVertex, SearchKind::depthFirst, order);
    if (forest.stopped()) return std::nullopt;
    std::reverse(order.finished().begin(), order.finished().end());
    return std::move(order.finished());
}

}  // namespace varnel
