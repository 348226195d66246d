// The quiet library against the floor of any store, on a random graph of
// 1,000,000 vertices and 10,000,000 pairs: Varnel built through the quiet
// edge-array constructor and searched quietly, depth-first then
// breadth-first, beside compressed rows written here (an int offset per
// vertex, an int per edge, repeats dropped, the same lists in the same
// order, searched by the same steps into the same three arrays) and two of the
// Boost Graph Library's graphs with no visitor: compressed_sparse_row_graph,
// built from the same array of pairs, and adjacency_list, built from the
// rows. Each round times all of them in turn; the medians and their ratios
// go to standard error.
//
//     varnel_quiet_bench [ROUNDS [VERTICES [WHICH]]]   (3 rounds, 1,000,000 vertices)
//
// WHICH, say "varnel,rows", runs only those of varnel, rows, csr and list:
// for counting one of them under valgrind.

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/visitors.hpp>
#include <boost/property_map/property_map.hpp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Measures.h"
#include "RandomPairs.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Paths;
using varnel::quiet;
using varnel::SearchKind;

namespace {

// Compressed rows: row v's ids stand in ids[offset[v] .. offset[v+1]-1], in
// the order of the pairs, loops and repeats dropped as Varnel drops them.
struct CompressedRows {
    std::vector<int> offset;
    std::vector<int> ids;

    CompressedRows(int n, const std::vector<int>& edges) : offset(n + 1, 0) {
        const std::size_t pairs = edges.size() / 2;
        for (std::size_t i = 0; i < pairs; ++i) {
            if (edges[2 * i] != edges[2 * i + 1]) ++offset[edges[2 * i] + 1];
        }
        for (int v = 0; v < n; ++v) offset[v + 1] += offset[v];
        std::vector<int> next(offset.begin(), offset.end() - 1);
        ids.resize(static_cast<std::size_t>(offset[n]));
        for (std::size_t i = 0; i < pairs; ++i) {
            const int va = edges[2 * i];
            if (va != edges[2 * i + 1]) ids[next[va]++] = edges[2 * i + 1];
        }
        // Repeats: the row that last held each id, so that a later one is dropped.
        std::vector<int> lastRow(n, -1);
        int kept = 0;
        for (int v = 0; v < n; ++v) {
            const int begin = offset[v];
            offset[v] = kept;
            for (int i = begin; i < next[v]; ++i) {
                const int w = ids[i];
                if (lastRow[w] == v) continue;
                lastRow[w] = v;
                ids[kept++] = w;
            }
        }
        offset[n] = kept;
        ids.resize(static_cast<std::size_t>(kept));
        ids.shrink_to_fit();
    }

    // What a search records, as Paths records it: whether each vertex was
    // reached, the vertex it was reached from, and its distance (-1 after a
    // depth-first search).
    struct Answers {
        explicit Answers(int n) : reached(new bool[n]()), from(new int[n]), distance(new int[n]) {
            std::fill_n(from.get(), n, -1);
            std::fill_n(distance.get(), n, -1);
        }
        std::unique_ptr<bool[]> reached;
        std::unique_ptr<int[]> from;
        std::unique_ptr<int[]> distance;
    };

    int vertexCount() const { return static_cast<int>(offset.size()) - 1; }

    Answers depthFirst(int root) const {
        Answers a(vertexCount());
        struct Walk {
            int vid;
            int next;
        };
        std::vector<Walk> walks{{root, offset[root]}};
        a.reached[root] = true;
        while (!walks.empty()) {
            Walk& walk = walks.back();
            int i = walk.next;
            const int end = offset[walk.vid + 1];
            while (i < end && a.reached[ids[i]]) ++i;
            if (i < end) {
                walk.next = i + 1;
                const int w = ids[i];
                a.reached[w] = true;
                walks.push_back({w, offset[w]});
                continue;
            }
            const int v = walk.vid;
            walks.pop_back();
            if (!walks.empty()) a.from[v] = walks.back().vid;
        }
        return a;
    }

    Answers breadthFirst(int root) const {
        Answers a(vertexCount());
        std::vector<int> queue{root};
        a.reached[root] = true;
        a.distance[root] = 0;
        for (std::size_t front = 0; front < queue.size(); ++front) {
            const int f = queue[front];
            for (int i = offset[f]; i < offset[f + 1]; ++i) {
                const int w = ids[i];
                if (a.reached[w]) continue;
                a.reached[w] = true;
                a.from[w] = f;
                a.distance[w] = a.distance[f] + 1;
                queue.push_back(w);
            }
        }
        return a;
    }
};

using Digraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;
using CompressedDigraph = boost::compressed_sparse_row_graph<boost::directedS>;

// BGL's search of either graph from vertex 0, as a user who wants only the
// colours would write it.
template <typename BoostGraph>
struct BoostSearches {
    explicit BoostSearches(int n) : color(static_cast<std::size_t>(n)) {}
    std::vector<boost::default_color_type> color;

    template <typename Search>
    double time(const BoostGraph& g, Search&& search) {
        const auto colors =
            boost::make_iterator_property_map(color.begin(), boost::get(boost::vertex_index, g));
        return secondsFor([&] {
            std::fill(color.begin(), color.end(), boost::white_color);
            search(colors);
        });
    }
    [[gnu::noinline]] double depthFirst(const BoostGraph& g) {
        return time(g, [&](auto colors) {
            boost::depth_first_visit(g, 0, boost::dfs_visitor<>(), colors);
        });
    }
    [[gnu::noinline]] double breadthFirst(const BoostGraph& g) {
        return time(g, [&](auto colors) {
            boost::breadth_first_visit(g, 0,
                                       boost::visitor(boost::bfs_visitor<>()).color_map(colors));
        });
    }
};

// Each piece timed is a function of its own, kept out of line, so that a
// count under callgrind splits by piece: its inclusive cost is the piece's.
[[gnu::noinline]] std::unique_ptr<Graph> varnelBuild(int n, const std::vector<int>& edges) {
    return std::make_unique<Graph>(quiet, n, static_cast<int>(edges.size() / 2), edges.data(),
                                   true);
}
[[gnu::noinline]] int varnelDepthFirst(const Graph& g) {
    return Paths(g, 0, SearchKind::depthFirst).predecessor(g.vertexCount() - 1);
}
[[gnu::noinline]] int varnelBreadthFirst(const Graph& g) {
    return Paths(g, 0, SearchKind::breadthFirst).distance(g.vertexCount() - 1);
}
[[gnu::noinline]] std::unique_ptr<CompressedRows> rowsBuild(int n, const std::vector<int>& edges) {
    return std::make_unique<CompressedRows>(n, edges);
}
[[gnu::noinline]] int rowsDepthFirst(const CompressedRows& rows) {
    return rows.depthFirst(0).from[rows.vertexCount() - 1];
}
[[gnu::noinline]] int rowsBreadthFirst(const CompressedRows& rows) {
    return rows.breadthFirst(0).distance[rows.vertexCount() - 1];
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Times {
    std::vector<double> build, dfs, bfs;
};

// The median of the round-by-round ratios of a to b: each round's figures
// are measured moments apart, so the ratio shakes off the machine's drift
// better than a ratio of medians.
double medianRatio(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) ratios.push_back(a[i] / b[i]);
    return median(ratios);
}

void report(const char* what, const Times& t, const Times& floor, const char* floorName) {
    if (t.build.empty()) return;
    if (floor.build.empty()) {
        std::fprintf(stderr, "  %-22s build %.3f s  dfs %.3f s  bfs %.3f s\n", what,
                     median(t.build), median(t.dfs), median(t.bfs));
        return;
    }
    std::fprintf(
        stderr,
        "  %-22s build %.3f s (%.2fx)  dfs %.3f s (%.2fx)  bfs %.3f s (%.2fx)  against %s\n", what,
        median(t.build), medianRatio(t.build, floor.build), median(t.dfs),
        medianRatio(t.dfs, floor.dfs), median(t.bfs), medianRatio(t.bfs, floor.bfs), floorName);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const int n = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const std::string which = argc > 3 ? argv[3] : "varnel,rows,csr,list";
    const auto runs = [&](const char* name) { return which.find(name) != std::string::npos; };
    const std::vector<int> edges = randomPairs(n, 10 * n);
    const int pairs = static_cast<int>(edges.size() / 2);
    // The pairs as BGL's compressed graph takes them, made before any clock starts.
    std::vector<std::pair<int, int>> pairList(static_cast<std::size_t>(pairs));
    for (std::size_t i = 0; i < pairList.size(); ++i) {
        pairList[i] = {edges[2 * i], edges[2 * i + 1]};
    }
    Times varnel;
    Times rows;
    Times csr;
    Times boost;
    std::size_t graphBytes = 0;
    std::size_t cells = 0;
    long answers = 0;

    for (int round = 0; round < rounds; ++round) {
        // Each round builds every graph, then searches them by turns: each
        // search of one graph stands moments from the same search of the others.
        std::unique_ptr<Graph> g;
        std::unique_ptr<CompressedRows> compressed;
        std::unique_ptr<CompressedDigraph> csrGraph;
        std::unique_ptr<Digraph> listGraph;
        if (runs("varnel")) {
            const std::size_t before = heapInUse();
            varnel.build.push_back(secondsFor([&] { g = varnelBuild(n, edges); }));
            graphBytes = heapInUse() - before;
        }
        if (runs("rows") || runs("list")) {
            rows.build.push_back(secondsFor([&] { compressed = rowsBuild(n, edges); }));
            cells = compressed->ids.size();
        }
        if (runs("csr")) {
            csr.build.push_back(secondsFor([&] {
                csrGraph = std::make_unique<CompressedDigraph>(boost::edges_are_unsorted_multi_pass,
                                                               pairList.begin(), pairList.end(),
                                                               static_cast<std::size_t>(n));
            }));
        }
        if (runs("list")) {
            boost.build.push_back(secondsFor([&] {
                listGraph = std::make_unique<Digraph>(n);
                for (int v = 0; v < n; ++v) {
                    for (int i = compressed->offset[v]; i < compressed->offset[v + 1]; ++i) {
                        boost::add_edge(v, compressed->ids[i], *listGraph);
                    }
                }
            }));
        }
        BoostSearches<CompressedDigraph> csrSearch(n);
        BoostSearches<Digraph> listSearch(n);
        if (g) varnel.dfs.push_back(secondsFor([&] { answers += varnelDepthFirst(*g); }));
        if (runs("rows")) {
            rows.dfs.push_back(secondsFor([&] { answers += rowsDepthFirst(*compressed); }));
        }
        if (csrGraph) csr.dfs.push_back(csrSearch.depthFirst(*csrGraph));
        if (listGraph) boost.dfs.push_back(listSearch.depthFirst(*listGraph));
        if (g) varnel.bfs.push_back(secondsFor([&] { answers += varnelBreadthFirst(*g); }));
        if (runs("rows")) {
            rows.bfs.push_back(secondsFor([&] { answers += rowsBreadthFirst(*compressed); }));
        }
        if (csrGraph) csr.bfs.push_back(csrSearch.breadthFirst(*csrGraph));
        if (listGraph) boost.bfs.push_back(listSearch.breadthFirst(*listGraph));
        answers += csrSearch.color[static_cast<std::size_t>(n - 1)] +
                   listSearch.color[static_cast<std::size_t>(n - 1)];
    }

    std::fprintf(stderr,
                 "quiet, random graph: %d vertices, %d pairs, %zu cells, %d rounds, medians "
                 "(median of each round's ratio)\n",
                 n, pairs, cells, rounds);
    report("Varnel, quiet", varnel, rows, "compressed rows");
    report("compressed rows", rows, rows, "compressed rows");
    report("BGL compressed rows", csr, rows, "compressed rows");
    report("BGL adjacency_list", boost, rows, "compressed rows");
    report("Varnel, quiet", varnel, csr, "BGL compressed rows");
    std::fprintf(
        stderr, "  Varnel's graph heap %zu bytes, %.2f per cell (checksum %ld)\n", graphBytes,
        cells > 0 ? static_cast<double>(graphBytes) / static_cast<double>(cells) : 0.0, answers);
    return 0;
}
