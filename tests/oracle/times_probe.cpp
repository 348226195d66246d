// Searches the whole graph depth-first with an observer of the three kinds
// of non-tree edge and prints each as it comes, "back a b", "forward a b" or
// "cross a b", then each vertex's times, "= v discovery finish".
//
//     times_probe    reads "N E D", E pairs of ids (D: 1 directed, 0 undirected)

#include <cstdio>

#include "graph/Graph.h"
#include "paths/Paths.h"

namespace {

struct EdgeKinds {
    void backEdge(int va, int vb) const { std::printf("back %d %d\n", va, vb); }
    void forwardEdge(int va, int vb) const { std::printf("forward %d %d\n", va, vb); }
    void crossEdge(int va, int vb) const { std::printf("cross %d %d\n", va, vb); }
};

}  // namespace

int main() {
    int n = 0;
    int e = 0;
    int directed = 1;
    if (std::scanf("%d %d %d", &n, &e, &directed) != 3 || n < 0 || e < 0) return 2;
    varnel::Graph g(varnel::quiet, n, directed != 0);
    for (int i = 0; i < e; ++i) {
        int va = 0;
        int vb = 0;
        if (std::scanf("%d %d", &va, &vb) != 2) return 2;
        g.insertEdge(va, vb);
    }
    const varnel::Paths found(g, varnel::everyVertex, varnel::SearchKind::depthFirst, EdgeKinds());
    for (int v = 0; v < n; ++v) {
        std::printf("= %d %d %d\n", v, found.discoveryTime(v), found.finishTime(v));
    }
    return 0;
}
