#pragma once

#include "SearchKind.h"
#include "SearchObserver.h"

/// \file
/// varnel::SearchTrace, the observer that writes the console's trace.

namespace varnel {

class Graph;

/// The trace a search writes to standard output, as an observer of its steps:
/// each list the search walks, as getAdjVertices writes it; depth-first, each
/// predecessor as it is recorded; breadth-first, the root's entry to the
/// queue, each vertex taken from it and each distance set. Writes nothing else.
class SearchTrace : public SearchObserver {
public:
    /// g is the graph searched, whose lists the trace writes out.
    SearchTrace(const Graph& g, SearchKind kind) : g_(&g), kind_(kind) {}

    /// Breadth-first: "Enqueue root".
    void startVertex(int root);
    /// v's list, as getAdjVertices writes it.
    void examineVertex(int v) const;
    /// Depth-first, but for the root: "dfs() setting fromVertex for v to from".
    void finishVertex(int v, int from) const;
    /// "Dequeue  v".
    void dequeueVertex(int v) const;
    /// But for the root: "bfs(): Distance to v = distance".
    void setDistance(int v, int distance) const;

private:
    const Graph* g_;
    SearchKind kind_;
    int root_ = -1;
};

}  // namespace varnel
