#include "paths/Paths.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "graph/Bounds.h"
#include "graph/Graph.h"
#include "graph/OutputLine.h"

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

bool Paths::fitsArrays(const Graph* g, const char* prefix) const {
    const int count = g->vertexCount();
    if (count <= N) return true;
    // Counts up to N fit, so the bound written is N itself.
    reportVertexOutOfBounds(prefix, count, N + 1);
    return false;
}

Paths::Paths(const Graph* g, int vid, bool doBreadthFirstSearch) : N(g->vertexCount()) {
    if (!inRange(vid)) {
        reportVertexOutOfBounds("Paths constructor: vertex ", vid, N);
        throw std::invalid_argument("Paths constructor: root vertex is out of range. Abort.");
    }
    rootVid = vid;
    wasVisited.reset(new bool[N]());
    fromVertex.reset(new int[N]);
    distanceTo.reset(new int[N]);
    std::fill_n(fromVertex.get(), N, -1);
    // Only bfs writes distances; -1 keeps every other entry meaningful.
    std::fill_n(distanceTo.get(), N, -1);

    if (doBreadthFirstSearch) {
        bfs(g, vid);
    } else {
        dfs(g, vid);
    }
}

void Paths::dfs(const Graph* g, int vid) {
    constexpr bool debug = true;
    if (!fitsArrays(g, "dfs(): vertex count ")) return;
    if (!inRange(vid)) {
        reportVertexOutOfBounds("dfs(): vertex ", vid, N);
        return;
    }

    // One entry per vertex whose list is being walked: the cell the walk
    // stands on, which, while a child's search runs, names that child. An
    // entry's own vertex is thus named by the entry below it (the root's by vid).
    std::vector<const Node*> walks;
    const auto enter = [&](int w) {
        wasVisited[w] = true;
        walks.push_back(g->getAdjVertices(w));
    };

    enter(vid);
    while (!walks.empty()) {
        const Node*& cell = walks.back();
        while (cell != nullptr && wasVisited[cell->id]) cell = cell->next;
        if (cell != nullptr) {
            enter(cell->id);
            continue;
        }
        walks.pop_back();
        if (walks.empty()) break;

        // The search from w has ended: only now is its predecessor recorded.
        const Node*& parentCell = walks.back();
        const int w = parentCell->id;
        const int parent = walks.size() > 1 ? walks[walks.size() - 2]->id : vid;
        fromVertex[w] = parent;
        if (debug) {
            OutputLine line;
            line.add("dfs() setting fromVertex for ");
            line.add(w);
            line.add(" to ");
            line.add(parent);
            line.end();
        }
        parentCell = parentCell->next;
    }
}

void Paths::bfs(const Graph* g, int rootVid) {
    constexpr bool debug = true;
    // The constructor checks its root and graph; this guards direct calls.
    if (!fitsArrays(g, "bfs(): vertex count ")) return;
    if (!inRange(rootVid)) {
        reportVertexOutOfBounds("bfs(): vertex ", rootVid, N);
        return;
    }

    // Every vertex enters at most once, so the queue is a vector read from
    // the front and never shortened.
    std::vector<int> queue;
    queue.push_back(rootVid);
    if (debug) writeTraceLine("Enqueue ", rootVid);
    wasVisited[rootVid] = true;
    distanceTo[rootVid] = 0;

    for (std::size_t front = 0; front < queue.size(); ++front) {
        const int frontVid = queue[front];
        if (debug) writeTraceLine("Dequeue  ", frontVid);
        for (const Node* cell = g->getAdjVertices(frontVid); cell != nullptr; cell = cell->next) {
            const int w = cell->id;
            if (wasVisited[w]) continue;
            wasVisited[w] = true;
            queue.push_back(w);
            fromVertex[w] = frontVid;
            distanceTo[w] = distanceTo[frontVid] + 1;
            if (debug) {
                OutputLine line;
                line.add("bfs(): Distance to ");
                line.add(w);
                line.add(" = ");
                line.add(distanceTo[w]);
                line.end();
            }
        }
    }
}

bool Paths::hasPathTo(int vb) const {
    if (!inRange(vb)) {
        reportVertexOutOfBounds("hasPathTo(): vertex ", vb, N);
        return false;
    }
    return wasVisited[vb];
}

int Paths::getFromVertex(int vid) const {
    if (!inRange(vid)) {
        reportVertexOutOfBounds("fromVertex(): vertex ", vid, N);
        return -1;
    }
    return fromVertex[vid];
}

int Paths::getDistanceTo(int vid) const {
    if (!inRange(vid)) {
        reportVertexOutOfBounds("getDistanceTo(): vertex ", vid, N);
        return -1;
    }
    return distanceTo[vid];
}
