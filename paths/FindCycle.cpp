#include "paths/FindCycle.h"

#include <algorithm>
#include <cstddef>

#include "graph/Graph.h"
#include "paths/Paths.h"

namespace varnel {

namespace {

// Keeps the vertices on the walk, root first, and takes the cycle the first
// back edge closes.
class CycleFinder : public SearchObserver {
public:
    explicit CycleFinder(bool directed) : directed_(directed) {}

    void discoverVertex(int v, int /*from*/) { walk_.push_back(v); }
    void finishVertex(int /*v*/, int /*from*/) { walk_.pop_back(); }
    // va is the vertex whose list is walked, the last on the walk.
    SearchControl backEdge(int /*va*/, int vb) {
        if (!directed_ && walk_.size() >= 2 && walk_[walk_.size() - 2] == vb) {
            return SearchControl::proceed;
        }
        const auto start = std::find(walk_.rbegin(), walk_.rend(), vb).base() - 1;
        cycle_.assign(start, walk_.end());
        return SearchControl::stop;
    }

    std::vector<int>& cycle() { return cycle_; }

private:
    bool directed_;
    std::vector<int> walk_;
    std::vector<int> cycle_;
};

}  // namespace

std::optional<std::vector<int>> findCycle(const Graph& g) {
    CycleFinder finder(g.directed());
    const Paths forest(g, everyVertex, SearchKind::depthFirst, finder);
    if (!forest.stopped()) return std::nullopt;
    return std::move(finder.cycle());
}

}  // namespace varnel
