#pragma once

#include <memory>

class Graph;

// The outcome of one search of a graph from a root: which vertices it reached,
// from which vertex each was first reached and, after a breadth-first search,
// how many edges away each lies. The whole search runs in the constructor and
// writes its trace to standard output; queries only read the result.
class Paths {
public:
    // Searches g from vid, breadth-first when doBreadthFirstSearch is set and
    // depth-first otherwise. A root out of range is reported and raises
    // std::invalid_argument. No pointer to g is kept.
    Paths(const Graph* g, int vid, bool doBreadthFirstSearch);

    // One search's answers, not to be copied.
    Paths(const Paths&) = delete;
    Paths& operator=(const Paths&) = delete;

    // Depth-first search from vid, with the lines a recursive search would
    // write, in the same order; it keeps its own stack, so depth is not limited
    // by the call stack. Both searches add to what earlier searches recorded.
    // A graph with more vertices than the constructor's, or a root out of
    // range, gets one diagnostic line and no search.
    void dfs(const Graph* g, int vid);
    // Breadth-first search from rootVid, recording distances.
    void bfs(const Graph* g, int rootVid);

    // The root the constructor searched from, and the vertex count of its graph.
    int getRoot() const { return rootVid; }
    int vertexCount() const { return N; }

    // Whether the search reached vb; false, after a diagnostic, when out of range.
    bool hasPathTo(int vb) const;
    // The vertex vid was first reached from; -1 for the root, for a vertex not
    // reached, and, after a diagnostic, for one out of range.
    int getFromVertex(int vid) const;
    // Edges from the root after a breadth-first search; -1 for a vertex not
    // reached, for every vertex after a depth-first search, and, after a
    // diagnostic, for one out of range.
    int getDistanceTo(int vid) const;

private:
    bool inRange(int vid) const { return vid >= 0 && vid < N; }
    // Whether g's ids all index the arrays; if not, says so after prefix.
    bool fitsArrays(const Graph* g, const char* prefix) const;

    int rootVid = -1;
    int N;
    std::unique_ptr<bool[]> wasVisited;
    std::unique_ptr<int[]> fromVertex;
    std::unique_ptr<int[]> distanceTo;
};
