#include "paths/Paths.h"

#include <algorithm>
#include <iostream>
#include <queue>
#include <stdexcept>
#include <vector>

#include "graph/Bounds.h"
#include "graph/Graph.h"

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
    if (!inRange(vid)) {
        reportVertexOutOfBounds("dfs(): vertex ", vid, N);
        return;
    }

    // One frame per vertex whose list is being walked; cell is the cell the
    // walk stands on, and while a child's search runs, the cell naming it.
    struct Frame {
        int vid;
        const Node* cell;
    };
    std::vector<Frame> stack;
    const auto enter = [&](int w) {
        wasVisited[w] = true;
        stack.push_back({w, g->getAdjVertices(w)});
    };

    enter(vid);
    while (!stack.empty()) {
        Frame& top = stack.back();
        while (top.cell != nullptr && wasVisited[top.cell->id]) top.cell = top.cell->next;
        if (top.cell != nullptr) {
            enter(top.cell->id);
            continue;
        }
        stack.pop_back();
        if (stack.empty()) break;

        // The search from w has ended: only now is its predecessor recorded.
        Frame& parent = stack.back();
        const int w = parent.cell->id;
        fromVertex[w] = parent.vid;
        if (debug)
            std::cout << "dfs() setting fromVertex for " << w << " to " << parent.vid << std::endl;
        parent.cell = parent.cell->next;
    }
}

void Paths::bfs(const Graph* g, int rootVid) {
    constexpr bool debug = true;
    // The constructor checks its root; this guards direct calls.
    if (!inRange(rootVid)) {
        reportVertexOutOfBounds("bfs(): vertex ", rootVid, N);
        return;
    }

    std::queue<int> queue;
    queue.push(rootVid);
    if (debug) std::cout << "Enqueue " << rootVid << std::endl;
    wasVisited[rootVid] = true;
    distanceTo[rootVid] = 0;

    while (!queue.empty()) {
        const int frontVid = queue.front();
        queue.pop();
        if (debug) std::cout << "Dequeue  " << frontVid << std::endl;
        for (const Node* cell = g->getAdjVertices(frontVid); cell != nullptr; cell = cell->next) {
            const int w = cell->id;
            if (wasVisited[w]) continue;
            wasVisited[w] = true;
            queue.push(w);
            fromVertex[w] = frontVid;
            distanceTo[w] = distanceTo[frontVid] + 1;
            if (debug)
                std::cout << "bfs(): Distance to " << w << " = " << distanceTo[w] << std::endl;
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
