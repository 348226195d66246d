#pragma once

#include "SearchKind.h"
#include "SearchObserver.h"

class Graph;

// The trace a search writes to standard output, as an observer of its steps:
// each list the search walks, as getAdjVertices writes it; depth-first, each
// predecessor as it is recorded; breadth-first, the root's entry to the
// queue, each vertex taken from it and each distance set. Writes nothing else.
class SearchTrace : public SearchObserver {
public:
    // g is the graph searched, whose lists the trace writes out.
    SearchTrace(const Graph& g, SearchKind kind) : g_(&g), kind_(kind) {}

    void startVertex(int root);
    void examineVertex(int v) const;
    void finishVertex(int v, int from) const;
    void dequeueVertex(int v) const;
    void setDistance(int v, int distance) const;

private:
    const Graph* g_;
    SearchKind kind_;
    int root_ = -1;
};
