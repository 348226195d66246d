// A graph read pair by pair, each pair it refuses named, then each vertex's
// list, copied into a Node type of the program's own: Varnel's names stand in
// namespace varnel. Reads the vertex count, then pairs of ids.

#include <varnel/graph/Graph.h>

#include <iostream>
#include <vector>

struct Node {  // the program's own
    std::vector<int> next;
};

const char* refusal(varnel::EdgeOutcome outcome) {
    switch (outcome) {
        case varnel::EdgeOutcome::outOfRange:
            return "out of range";
        case varnel::EdgeOutcome::selfLoop:
            return "a loop";
        case varnel::EdgeOutcome::duplicate:
            return "already there";
        case varnel::EdgeOutcome::added:
            break;
    }
    return nullptr;
}

int main() {
    int n = 0, va = 0, vb = 0;
    std::cin >> n;
    varnel::Graph g(varnel::quiet, n, true);
    while (std::cin >> va >> vb) {
        if (const char* why = refusal(g.insertEdge(va, vb))) {
            std::cout << "refused " << va << ' ' << vb << ": " << why << '\n';
        }
    }
    std::vector<Node> nodes(n);
    for (int v = 0; v < n; ++v) {
        const varnel::Neighbours list = g.neighbours(v);
        nodes[v].next.assign(list.begin(), list.end());
        std::cout << v << " (" << list.size() << "):";
        for (const int w : nodes[v].next) std::cout << ' ' << w;
        std::cout << '\n';
    }
}
