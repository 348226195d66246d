// The peer comparison's work on the Boost Graph Library: reads a PairsInput,
// builds adjacency_list<vecS, vecS, directedS> in input order, refusing what
// Varnel refuses (duplicates by a linear edge() scan of the out-edges), then
// runs depth_first_visit and a breadth-first visit from the root through event
// visitors, writing Varnel's trace lines.
//
//     varnel_boost_peer < INPUT

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/visitors.hpp>
#include <boost/property_map/property_map.hpp>
#include <utility>
#include <vector>

#include "PairsInput.h"
#include "TraceWriter.h"

namespace {

using Digraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;
using Vertex = Digraph::vertex_descriptor;
using Edge = Digraph::edge_descriptor;

int idOf(Vertex v) { return static_cast<int>(v); }

void writeAdjacency(TraceWriter& out, Vertex v, const Digraph& g) {
    out.beginAdjacency(idOf(v));
    for (auto [next, end] = boost::adjacent_vertices(v, g); next != end; ++next) {
        out.addAdjacent(idOf(*next));
    }
    out.endAdjacency();
}

// Pairs are handled strictly in input order, so refusals come out in that order and each out-edge
// list keeps the order of first appearance, which fixes the order both searches follow.
void build(Digraph& g, const PairsInput& input, TraceWriter& out) {
    const int n = input.vertexCount();
    const std::vector<int>& edges = input.edges();
    for (std::size_t i = 0; i < edges.size(); i += 2) {
        const int va = edges[i];
        const int vb = edges[i + 1];
        // The range test comes first because edge() and add_edge() use the ids as vector indices.
        // With n = 3, the pair 1, 3 stops here.
        if (va < 0 || vb < 0 || va >= n || vb >= n) {
            out.edgeOutOfBounds(va, vb, n);
        } else if (va == vb) {
            out.selfLoop(va, vb);
        } else if (boost::edge(va, vb, g).second) {
            // The flag is true when va already has an out-edge to vb. Of the pairs 0 1, 1 0, 0 1
            // only the third is refused, since direction counts.
            out.duplicate(va, vb);
        } else {
            boost::add_edge(va, vb, g);
        }
    }
}

// The search state both visits share.
struct Search {
    const Digraph& g;
    TraceWriter& out;
    Vertex root;
    std::vector<Vertex> from;
    std::vector<int> distance;
};

// BGL calls a visitor only at the event its event_filter names. It passes visitors by value, so
// they hold a pointer and all copies write to one Search.
template <typename Event>
struct On {
    using event_filter = Event;
    Search* search;
};

struct DfsDiscover : On<boost::on_discover_vertex> {
    void operator()(Vertex v, const Digraph& g) const { writeAdjacency(search->out, v, g); }
};
struct DfsTreeEdge : On<boost::on_tree_edge> {
    void operator()(Edge e, const Digraph& g) const {
        search->from[boost::target(e, g)] = boost::source(e, g);
    }
};
// A vertex finishes after its whole subtree, so the path 0, 1, 2 from root 0 reports 2 from 1,
// then 1 from 0. The root has no tree edge, and its entry in from is only the initial zero.
struct DfsFinish : On<boost::on_finish_vertex> {
    void operator()(Vertex v, const Digraph&) const {
        if (v != search->root) search->out.fromVertex(idOf(v), idOf(search->from[v]));
    }
};

struct BfsDiscover : On<boost::on_discover_vertex> {
    void operator()(Vertex v, const Digraph&) const {
        if (v == search->root) {
            search->out.enqueue(idOf(v));
        } else {
            // BGL raises the tree-edge event before it discovers the target, so BfsTreeEdge has
            // already set this distance.
            search->out.distance(idOf(v), search->distance[v]);
        }
    }
};
struct BfsExamine : On<boost::on_examine_vertex> {
    void operator()(Vertex v, const Digraph& g) const {
        search->out.dequeue(idOf(v));
        writeAdjacency(search->out, v, g);
    }
};
struct BfsTreeEdge : On<boost::on_tree_edge> {
    void operator()(Edge e, const Digraph& g) const {
        search->distance[boost::target(e, g)] = search->distance[boost::source(e, g)] + 1;
    }
};

}  // namespace

int main() {
    const PairsInput input;
    // A negative count must be refused before the cast below, which would turn it into a huge
    // size.
    if (!input.ok() || input.vertexCount() < 0) return 2;
    const auto n = static_cast<std::size_t>(input.vertexCount());
    // This also refuses an empty graph, as no root is below 0.
    if (input.root() < 0 || static_cast<std::size_t>(input.root()) >= n) return 2;

    TraceWriter out;
    Digraph g(n);
    build(g, input, out);

    Search search{g, out, static_cast<Vertex>(input.root()), std::vector<Vertex>(n),
                  std::vector<int>(n, 0)};
    // The visit functions, unlike the full searches, leave colour initialisation to the caller.
    std::vector<boost::default_color_type> color(n, boost::white_color);
    const auto colorMap =
        boost::make_iterator_property_map(color.begin(), boost::get(boost::vertex_index, g));

    boost::depth_first_visit(
        g, search.root,
        boost::make_dfs_visitor(std::make_pair(
            DfsDiscover{{&search}}, std::make_pair(DfsTreeEdge{{&search}}, DfsFinish{{&search}}))),
        colorMap);

    // The depth-first visit leaves reached vertices black. Without this reset the breadth-first
    // visit would take the root's neighbours as already seen and stop there.
    std::fill(color.begin(), color.end(), boost::white_color);
    boost::breadth_first_visit(
        g, search.root,
        boost::visitor(boost::make_bfs_visitor(std::make_pair(
                           BfsDiscover{{&search}},
                           std::make_pair(BfsExamine{{&search}}, BfsTreeEdge{{&search}}))))
            .color_map(colorMap));
    return out.ok() ? 0 : 1;
}
