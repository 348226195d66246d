// The quiet library against the floor of any store, on a random graph of
// 1,000,000 vertices and 10,000,000 pairs: Varnel built through the quiet
// edge-array constructor and searched quietly, depth-first then
// breadth-first, beside compressed rows written here (an int offset per
// vertex, an int per edge, repeats dropped, the same lists in the same
// order, searched by the same steps into the same three arrays) and the Boost Graph Library's
// adjacency_list with no visitor. Each round times all three in turn; the
// medians and their ratios go to standard error.
//
//     varnel_quiet_bench [ROUNDS [VERTICES]]   (3 rounds, 1,000,000 vertices)

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/visitors.hpp>
#include <boost/property_map/property_map.hpp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Times {
    std::vector<double> build, dfs, bfs;
};

void report(const char* what, const Times& t, const Times& floor) {
    std::fprintf(stderr, "  %-22s build %.3f s (%.2fx)  dfs %.3f s (%.2fx)  bfs %.3f s (%.2fx)\n",
                 what, median(t.build), median(t.build) / median(floor.build), median(t.dfs),
                 median(t.dfs) / median(floor.dfs), median(t.bfs),
                 median(t.bfs) / median(floor.bfs));
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const int n = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const std::vector<int> edges = randomPairs(n, 10 * n);
    const int pairs = static_cast<int>(edges.size() / 2);
    Times varnel;
    Times rows;
    Times boost;
    std::size_t graphBytes = 0;
    std::size_t cells = 0;
    long answers = 0;

    for (int round = 0; round < rounds; ++round) {
        const std::size_t before = heapInUse();
        std::unique_ptr<Graph> g;
        varnel.build.push_back(
            secondsFor([&] { g = std::make_unique<Graph>(quiet, n, pairs, edges.data(), true); }));
        graphBytes = heapInUse() - before;
        varnel.dfs.push_back(secondsFor(
            [&] { answers += Paths(*g, 0, SearchKind::depthFirst).predecessor(n - 1); }));
        varnel.bfs.push_back(
            secondsFor([&] { answers += Paths(*g, 0, SearchKind::breadthFirst).distance(n - 1); }));
        g.reset();

        std::unique_ptr<CompressedRows> compressed;
        rows.build.push_back(
            secondsFor([&] { compressed = std::make_unique<CompressedRows>(n, edges); }));
        cells = compressed->ids.size();
        rows.dfs.push_back(secondsFor([&] { answers += compressed->depthFirst(0).from[n - 1]; }));
        rows.bfs.push_back(
            secondsFor([&] { answers += compressed->breadthFirst(0).distance[n - 1]; }));

        std::unique_ptr<Digraph> bgl;
        boost.build.push_back(secondsFor([&] {
            bgl = std::make_unique<Digraph>(n);
            for (int v = 0; v < n; ++v) {
                for (int i = compressed->offset[v]; i < compressed->offset[v + 1]; ++i) {
                    boost::add_edge(v, compressed->ids[i], *bgl);
                }
            }
        }));
        compressed.reset();
        std::vector<boost::default_color_type> color(n, boost::white_color);
        const auto colors =
            boost::make_iterator_property_map(color.begin(), boost::get(boost::vertex_index, *bgl));
        boost.dfs.push_back(secondsFor([&] {
            std::fill(color.begin(), color.end(), boost::white_color);
            boost::depth_first_visit(*bgl, 0, boost::dfs_visitor<>(), colors);
        }));
        boost.bfs.push_back(secondsFor([&] {
            std::fill(color.begin(), color.end(), boost::white_color);
            boost::breadth_first_visit(*bgl, 0,
                                       boost::visitor(boost::bfs_visitor<>()).color_map(colors));
        }));
        answers += color[n - 1];
    }

    std::fprintf(stderr,
                 "quiet, random graph: %d vertices, %d pairs, %zu cells, %d rounds, medians "
                 "(ratio to compressed rows)\n",
                 n, pairs, cells, rounds);
    report("Varnel, quiet", varnel, rows);
    report("compressed rows", rows, rows);
    report("BGL adjacency_list", boost, rows);
    std::fprintf(stderr, "  Varnel's graph heap %zu bytes, %.2f per cell (checksum %ld)\n",
                 graphBytes, static_cast<double>(graphBytes) / static_cast<double>(cells), answers);
    return 0;
}
