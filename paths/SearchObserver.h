#pragma once

namespace varnel {

/// The steps of a search, as Paths reports them to an observer of its
/// caller's: a class with any of these member functions, of these names and
/// arguments, called in the order below. Deriving from SearchObserver supplies
/// the others as empty calls, which cost nothing: the observer is a template
/// parameter, so its calls are inlined where the search is compiled.
///
///     struct TreeEdges : SearchObserver {
///         std::vector<std::pair<int, int>> edges;
///         void treeEdge(int va, int vb) { edges.emplace_back(va, vb); }
///     };
///
/// Depth-first, from root r: startVertex(r), discoverVertex(r, -1),
/// examineVertex(r); then, for each cell w of r's list in list order,
/// nonTreeEdge(r, w) when w has been reached, otherwise treeEdge(r, w) and
/// the same steps for w from r, down to finishVertex(w, r); at the end
/// finishVertex(r, -1).
///
/// Breadth-first, from root r: startVertex(r), discoverVertex(r, -1),
/// setDistance(r, 0); then, for each vertex f taken from the queue,
/// dequeueVertex(f), examineVertex(f), and for each cell w of f's list in
/// list order either nonTreeEdge(f, w) or treeEdge(f, w), discoverVertex(w, f)
/// and setDistance(w, d); then finishVertex(f, the vertex f was reached from).
///
/// Every edge a search examines is reported once, as a tree edge or not.
struct SearchObserver {
    /// The search starts at root.
    void startVertex(int /*root*/) {}
    /// v is reached for the first time, from the vertex from; -1 for the root.
    void discoverVertex(int /*v*/, int /*from*/) {}
    /// The search starts to walk v's list.
    void examineVertex(int /*v*/) {}
    /// Edge va->vb leads to a vertex not reached before.
    void treeEdge(int /*va*/, int /*vb*/) {}
    /// Edge va->vb leads to a vertex already reached.
    void nonTreeEdge(int /*va*/, int /*vb*/) {}
    /// v's list is walked to its end (depth-first: its whole subtree too); from
    /// is the vertex v was reached from, -1 for the root.
    void finishVertex(int /*v*/, int /*from*/) {}
    /// Breadth-first only: v is taken from the front of the queue.
    void dequeueVertex(int /*v*/) {}
    /// Breadth-first only: v lies distance edges from the root.
    void setDistance(int /*v*/, int /*distance*/) {}
};

}  // namespace varnel
