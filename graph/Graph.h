#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// Neighbouring headers by file name: installed, they stand in varnel/graph/.
#include "CellPool.h"
#include "EdgeOutcome.h"
#include "LongList.h"
#include "Neighbours.h"
#include "Node.h"
#include "Prefetch.h"
#include "Quiet.h"
#include "SaturatingCount.h"
#include "ZeroedArray.h"

/// \file
/// varnel::Graph, the graph of adjacency lists, and the calls that build and read it.

namespace varnel {

class Graph;
namespace detail {
// Room for every cell of g's lists, declared here for Graph to befriend; the
// copy of the lists that needs it declares it too (paths/CompressedLists.h).
// NOLINTNEXTLINE(readability-redundant-declaration)
std::size_t cellRoom(const Graph& g);
}  // namespace detail

/// A graph of N vertices, 0 to N-1, kept as one singly linked adjacency list per
/// vertex, in the order the edges were added.
///
/// Two families of calls. The library's write nothing anywhere, and tell
/// the caller by their result or by raising: the constructors taking quiet,
/// addVertex, insertEdge, neighbours, getAdjVerticesWithoutTrace and the
/// counts. The console's, listed after them, write to standard output: the
/// first two constructors, addEdge, addAdj, getAdjVertices, degree and
/// printAdj write the listing, the trace, and a diagnostic line for each
/// refused edge and each id out of range.
class Graph {
public:
    /// \name Making a graph, writing nothing
    ///@{

    /// N empty lists, writing nothing: a negative N raises
    /// std::invalid_argument without a word, memory that cannot be had
    /// std::bad_alloc.
    Graph(Quiet, int N, bool directed);
    /// The same, then the E pairs of ids in edges, edges[2i] to edges[2i+1]
    /// for each i from 0 to E-1, added as insertEdge adds them, refused pairs
    /// passed over and counted as insertEdge counts them; but all lists are
    /// laid out at once, the cells of each after its first side by side. A
    /// negative E is taken as 0.
    Graph(Quiet, int N, int E, const int* edges, bool directed);
    /// A graph of the pairs of ids in pairs (any range of std::pair, std::tuple
    /// or two-element arrays of integers), writing nothing: its vertex count
    /// is one more than the largest id in them, so that each id names a
    /// vertex, and 0 when there is none. Pairs are then added as insertEdge
    /// adds them: a negative id, one too large for an int to count, a loop
    /// or a repeat is passed over.
    ///
    ///     const std::vector<std::pair<int, int>> edges = {{0, 1}, {1, 2}};
    ///     const varnel::Graph g(varnel::quiet, edges, true);  // 3 vertices
    template <typename Pairs, typename = decltype(std::begin(std::declval<const Pairs&>()))>
    Graph(Quiet, const Pairs& pairs, bool directed);
    /// The same, from pairs written in braces: Graph(quiet, {{0, 1}, {1, 2}}, true).
    Graph(Quiet, std::initializer_list<std::pair<int, int>> pairs, bool directed)
        : Graph(quiet, std::vector<std::pair<int, int>>(pairs), directed) {}

    /// Adds a vertex with an empty list, writing nothing, and returns its id,
    /// the vertex count before the call. Adding costs the same per vertex at
    /// any count; now and then it moves the lists' first cells, so that a cell
    /// or a Neighbours had before it is not to be read after. A graph of the
    /// largest int of vertices raises std::length_error, memory that cannot
    /// be had std::bad_alloc; either changes nothing.
    int addVertex();

    /// The graph's cells are handed out by address; a copy would hold other cells.
    Graph(const Graph&) = delete;
    /// Not assigned from a copy either.
    Graph& operator=(const Graph&) = delete;
    /// Takes other's lists, whose cells stay where they are: a Neighbours or a
    /// cell had from other now reads this graph. other is left a graph of no
    /// vertices and no edges, as Graph(quiet, 0, d) makes one, which may be
    /// destroyed, assigned to or asked anything.
    Graph(Graph&& other) noexcept;
    /// The same, letting this graph's lists go.
    Graph& operator=(Graph&& other) noexcept;
    /// Lets every list go.
    ~Graph() = default;
    ///@}

    /// \name Edges and lists, writing nothing
    ///@{

    /// Refuses an edge out of range or from a vertex to itself; otherwise
    /// stores va->vb (and vb->va when undirected) and counts the edge,
    /// duplicate or not. The outcome tells what happened. When memory runs
    /// out it raises std::bad_alloc and changes nothing.
    EdgeOutcome insertEdge(int va, int vb);
    /// The ids of vid's list, in order, read in place. An id out of range
    /// raises std::out_of_range, whose message names it and the range.
    Neighbours neighbours(int vid) const;
    /// vid's first cell, as getAdjVertices returns it, but without its trace
    /// line: null for an empty list, and, with no diagnostic, out of range.
    const Node* getAdjVerticesWithoutTrace(int vid) const {
        return inRange(vid) ? firstCell(vid) : nullptr;
    }
    /// Asks for the memory where vid's list starts, ahead of a walk of it: a
    /// hint to the processor, which changes nothing. vid must be in range.
    void prefetch(int vid) const {
        detail::prefetchAddress(&adj[static_cast<std::size_t>(vid)]);
        detail::prefetchAddress(&shape[static_cast<std::size_t>(vid)]);
    }
    /// Asks for the cells of vid's list after its first, which the first
    /// cell points to: best once prefetch(vid) has brought that cell in. A
    /// hint too; vid must be in range.
    void prefetchRest(int vid) const {
        const Node* const first = firstCell(vid);
        if (first != nullptr && first->next != nullptr) detail::prefetchAddress(first->next);
    }

    /// N: the count given at construction, and one more for each addVertex.
    int vertexCount() const { return p_vertexCount; }
    /// Whether an edge va->vb is stored in va's list only.
    bool directed() const { return isDirected; }
    /// The edges that passed the range and loop checks, duplicates included;
    /// stops at the largest int.
    int edgeCount() const { return p_edgeCount.value(); }
    ///@}

    /// \name The console's calls, which write to standard output
    ///@{

    /// N empty lists. A negative N is reported and raises std::invalid_argument;
    /// memory that cannot be had raises std::bad_alloc.
    Graph(int N, bool directed);
    /// The same, then the E pairs of ids in edges, edges[2i] to edges[2i+1]
    /// for each i from 0 to E-1: what it writes and builds equals adding them
    /// through addEdge in order, but all lists are laid out at once, as the
    /// quiet one lays them out. A negative E is taken as 0.
    Graph(int N, int E, const int* edges, bool directed);
    /// insertEdge, writing a line for each refusal, a duplicate included.
    EdgeOutcome addEdge(int va, int vb);
    /// Appends vb to va's list unless an id is out of range or vb is already
    /// there, writing a line for either.
    void addAdj(int va, int vb);
    /// Traces vid's list and returns its first cell (null when empty or out of
    /// range). The cells stay the graph's, where they are, while it lives and
    /// until addVertex; a later edge of vid changes the next of the list's
    /// last cell.
    const Node* getAdjVertices(int vid) const;
    /// The number of cells in vid's list; -1, after a diagnostic, when out of range.
    int degree(int vid) const;
    /// Writes every vertex followed by its list.
    void printAdj() const;
    ///@}

private:
    /// The pairs constructor's ids, two a pair, and the count they need.
    struct FlatPairs {
        std::vector<int> ids;
        int count = 0;
    };
    template <typename Pairs>
    static FlatPairs flatten(const Pairs& pairs);
    template <typename Id>
    static int idOrNone(Id id);
    Graph(Quiet, const FlatPairs& flat, bool directed)
        : Graph(quiet, flat.count, static_cast<int>(flat.ids.size() / 2), flat.ids.data(),
                directed) {}
    /// Gives adj and shape room for vertexRoom vertices, keeping every list.
    void makeRoom(int vertexRoom);

    /// addEdge, or with reports false insertEdge.
    template <bool reports>
    EdgeOutcome storeEdge(int va, int vb);
    bool inRange(int vid) const { return vid >= 0 && vid < p_vertexCount; }
    /// The edge-array constructor's work, once the lists are empty, and its
    /// steps, in graph/EdgeArrayLayout.cpp.
    struct Layout;
    void layOutPairs(int E, const int* edges, bool reports);
    bool costsLessPairByPair(const Layout& layout) const;
    void countCells(Layout& layout) const;
    void gatherIds(Layout& layout) const;
    void dropRepeats(Layout& layout) const;
    void placeLists(const Layout& layout);
    void reportPairs(const Layout& layout);

    /// Where a new cell for id goes at the end of a list: found, and paid for,
    /// before anything is linked, so that linking cannot fail.
    struct PendingCell {
        int va;
        int id;
        Node* last;                  // null when the list is empty
        Node* cell;                  // the list's first cell in adj, a spare cell behind
                                     /// last, or the first of a new run
        std::size_t runCells;        // the new run's length; 0 for a spare cell
        detail::LongList* longList;  // null for a short list
    };
    /// Nothing when id is in va's list already.
    std::optional<PendingCell> findRoomFor(int va, int id);
    void link(const PendingCell& pending) noexcept;
    /// Gives va's list, of length cells ending at last, its LongList.
    detail::LongList& indexList(int va, Node* last, std::size_t length, std::size_t spare);

    /// The first cell of vid's list, null when it is empty.
    Node* firstCell(int vid) const {
        const auto at = static_cast<std::size_t>(vid);
        return shape[at] == Shape::empty ? nullptr : &adj[at];
    }

    /// Whether a list has cells and, if so, how they lie, which tells how many
    /// unused cells follow its end.
    enum class Shape : unsigned char {
        empty,
        /// Its first cell in adj, then runs of 3, 4, 8, 16 ... cells: its
        /// capacity follows from its length (see grownCapacity).
        grown,
        /// Its first cell in adj, the rest in one run, full: laid out by the
        /// edge-array constructor.
        laidOut,
        /// A long list, whose LongList keeps the count.
        indexed,
    };

    /// Each list's first cell, where a walk of the list starts anyway, so that
    /// a list of one cell takes no cell of its own; a cell whose list is empty
    /// holds nothing. Both arrays read as zero until written: a huge count
    /// costs no memory until lists are filled.
    detail::ZeroedArray<Node> adj;
    detail::ZeroedArray<Shape> shape;
    /// The few lists long enough that walking them would cost more than an index.
    std::unordered_map<int, detail::LongList> longLists;
    detail::CellPool cells;
    detail::SaturatingCount p_edgeCount;
    /// The cells addAdj appended, which p_edgeCount leaves out: with it, a
    /// bound on the cells of all lists, which a copy of them is given room for.
    std::size_t adjacenciesAppended = 0;
    int p_vertexCount;
    /// The vertices adj and shape have room for, p_vertexCount or more.
    int room;
    bool isDirected;

    friend std::size_t detail::cellRoom(const Graph& g);
};

template <typename Id>
int Graph::idOrNone(Id id) {
    static_assert(std::is_integral_v<Id> && !std::is_same_v<Id, bool>, "a pair's ids are integers");
    // Ids from 0 to the largest int less one: a vertex count must hold id + 1.
    constexpr auto largest = std::numeric_limits<int>::max() - 1;
    if constexpr (std::is_signed_v<Id>) {
        if (id < 0) return -1;
    }
    if (static_cast<std::make_unsigned_t<Id>>(id) > static_cast<unsigned>(largest)) return -1;
    return static_cast<int>(id);
}

template <typename Pairs>
Graph::FlatPairs Graph::flatten(const Pairs& pairs) {
    FlatPairs flat;
    for (const auto& pair : pairs) {
        const auto& [va, vb] = pair;
        for (const int id : {idOrNone(va), idOrNone(vb)}) {
            flat.ids.push_back(id);
            if (id >= flat.count) flat.count = id + 1;
        }
    }
    if (flat.ids.size() / 2 > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::length_error("Graph: more pairs than an int can count");
    }
    return flat;
}

template <typename Pairs, typename>
Graph::Graph(Quiet, const Pairs& pairs, bool directed) : Graph(quiet, flatten(pairs), directed) {}

}  // namespace varnel
