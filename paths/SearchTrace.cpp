/*
 * Turns the steps of a search into console lines, with the search kind silencing those that only
 * the other kind's trace wants.
 */
#include "paths/SearchTrace.h"

#include <cstddef>

#include "graph/Graph.h"
#include "graph/OutputLine.h"

namespace varnel {

using detail::OutputLine;

namespace {

// text + vid + a flushed line end.
template <std::size_t size>
void writeTraceLine(const char (&text)[size], int vid) {
    OutputLine line;
    line.add(text);
    line.add(vid);
    line.end();
}

}  // namespace

void SearchTrace::startVertex(int root) {
    root_ = root;
    if (kind_ == SearchKind::breadthFirst) writeTraceLine("Enqueue ", root);
}

// Called for the text it writes; the returned list goes unused.
void SearchTrace::examineVertex(int v) const { g_->getAdjVertices(v); }

void SearchTrace::finishVertex(int v, int from) const {
    // Lines follow finishing order: walking 0, 1, 2 writes 2's before 1's, and root 0, whose from
    // is -1, gets none.
    if (kind_ != SearchKind::depthFirst || from < 0) return;
    OutputLine line;
    line.add("dfs() setting fromVertex for ");
    line.add(v);
    line.add(" to ");
    line.add(from);
    line.end();
}

void SearchTrace::dequeueVertex(int v) const { writeTraceLine("Dequeue  ", v); }

void SearchTrace::setDistance(int v, int distance) const {
    // Each root's distance comes right after its startVertex, so one root_ serves several roots.
    if (v == root_) return;
    OutputLine line;
    line.add("bfs(): Distance to ");
    line.add(v);
    line.add(" = ");
    line.add(distance);
    line.end();
}

}  // namespace varnel
