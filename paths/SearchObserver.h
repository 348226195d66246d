#pragma once

/// \file
/// varnel::SearchObserver, the steps of a search as an observer hears them.

namespace varnel {

/// The steps of a search, as Paths reports them to an observer of its
/// caller's: a class with any of these member functions, of these names and
/// arguments, called in the order below. A class of its own may define any
/// of them and leave the others out; deriving from SearchObserver says the
/// same. The calls a class leaves out cost nothing: the observer is a
/// template parameter, so its calls are inlined where the search is
/// compiled. Its calls may be const, and the observer passed as a const
/// object, a temporary or a variable.
///
///     struct TreeEdges {
///         std::vector<std::pair<int, int>> edges;
///         void treeEdge(int va, int vb) { edges.emplace_back(va, vb); }
///     };
///
/// Depth-first, from root r: startVertex(r), discoverVertex(r, -1),
/// examineVertex(r); then, for each cell w of r's list in list order, either
/// nonTreeEdge(r, w) followed by backEdge(r, w) or forwardOrCrossEdge(r, w)
/// (then forwardEdge(r, w) or crossEdge(r, w)) when w has been reached, or treeEdge(r, w) and the
/// same steps for w from r, down to finishVertex(w, r); at the end finishVertex(r, -1). A search of
/// several roots runs these steps from each root that no earlier tree reached.
///
/// Breadth-first, from roots r (one or several): for each, startVertex(r),
/// discoverVertex(r, -1), setDistance(r, 0); then, for each vertex f taken
/// from the queue, dequeueVertex(f), examineVertex(f), and for each cell w of
/// f's list in list order either nonTreeEdge(f, w) followed by
/// grayTargetEdge(f, w) or blackTargetEdge(f, w), or treeEdge(f, w),
/// discoverVertex(w, f) and setDistance(w, d); then finishVertex(f, the vertex
/// f was reached from).
///
/// Each cell a search walks is reported once, as a tree edge or not: so an
/// undirected edge, which has a cell in each of its two vertices' lists, is
/// reported from both ends (varnel::undirectedDepthFirst reports it once).
///
/// The edge kinds cost the search a store to each vertex's mark as it is
/// done, made only for an observer with a call of its own for one of them;
/// the other calls cost nothing that the observer does not do.
///
/// Any call may return varnel::SearchControl instead of void: returning
/// SearchControl::stop ends the search at that step, and the answers hold
/// for what it reached (see Paths::stopped). A call that returns void costs
/// no test.
///
/// A call is found by its name, and checked where the search is compiled: a
/// member of one of these names that the search cannot call as shown here
/// (other arguments, not const in an observer passed const, a result other
/// than void or SearchControl) fails to compile, with a message that names
/// the call and its arguments. A class that declares none of the calls
/// fails to compile too, as its one call's name is likely misspelled. A
/// misspelled call among others that are right is an extra member the search
/// never calls: a test of the observer that sees each of its calls made is
/// what catches it.
struct SearchObserver {
    /// The search starts at root.
    void startVertex([[maybe_unused]] int root) const {}
    /// v is reached for the first time, from the vertex from; -1 for a root.
    void discoverVertex([[maybe_unused]] int v, [[maybe_unused]] int from) const {}
    /// The search starts to walk v's list.
    void examineVertex([[maybe_unused]] int v) const {}
    /// Edge va->vb leads to a vertex not reached before.
    void treeEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {}
    /// Edge va->vb leads to a vertex already reached.
    void nonTreeEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {}
    /// Depth-first, after nonTreeEdge: vb is still on the walk (va itself or
    /// one of the vertices it was reached through), so the edge closes a
    /// cycle. In an undirected graph, the edge back to the vertex va was
    /// reached from is one too.
    void backEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {}
    /// Depth-first, after nonTreeEdge: the search from vb has finished.
    void forwardOrCrossEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {}
    /// Depth-first, after forwardOrCrossEdge: vb was reached through va, a
    /// forward edge. An observer with this call or crossEdge has the search
    /// keep each vertex's times (see Paths::discoveryTime), by which it tells them.
    void forwardEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {}
    /// Depth-first, after forwardOrCrossEdge: vb's search ended before va was
    /// reached, a cross edge.
    void crossEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {}
    /// Breadth-first, after nonTreeEdge: vb is in the queue, not yet taken from it.
    void grayTargetEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {}
    /// Breadth-first, after nonTreeEdge: vb has been taken from the queue.
    void blackTargetEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {}
    /// v's list is walked to its end (depth-first: its whole subtree too); from
    /// is the vertex v was reached from, -1 for a root.
    void finishVertex([[maybe_unused]] int v, [[maybe_unused]] int from) const {}
    /// Breadth-first only: v is taken from the front of the queue.
    void dequeueVertex([[maybe_unused]] int v) const {}
    /// Breadth-first only: v lies distance edges from the nearest root.
    void setDistance([[maybe_unused]] int v, [[maybe_unused]] int distance) const {}
};

/// A base for an observer that has the search keep each vertex's discovery
/// and finish times, as Paths::discoveryTime and Paths::finishTime answer
/// them, without a call of its own for them:
///
///     struct Timed : varnel::SearchObserver, varnel::KeepTimes {};
///     const varnel::Paths found(g, varnel::everyVertex, varnel::SearchKind::depthFirst, Timed());
struct KeepTimes {};

}  // namespace varnel
