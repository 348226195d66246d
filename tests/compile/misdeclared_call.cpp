// An observer with one call, CALL, declared as MISDECLARED says: with
// arguments the search cannot pass (in a class derived from SearchObserver,
// where it hides the empty call), not const in an observer passed const (in
// a class of its own), or returning what the search cannot read. Each must
// fail to compile, naming the call; declared right, it compiles. PARAMETERS
// are the call's own, such as "int va, int vb", left unused.

#include "graph/Graph.h"
#include "paths/Paths.h"

#define ARGUMENTS 1
#define CONSTNESS 2
#define RESULT 3
#define RIGHT 4

#if MISDECLARED == ARGUMENTS
struct Observer : varnel::SearchObserver {
    void CALL(const char* /*name*/) {}
};
#elif MISDECLARED == CONSTNESS
struct Observer {
    void CALL(PARAMETERS) {}
};
#elif MISDECLARED == RESULT
struct Observer : varnel::SearchObserver {
    bool CALL(PARAMETERS) { return true; }
};
#else
struct Observer {
    void CALL(PARAMETERS) const {}
};
#endif

int main() {
    varnel::Graph g(varnel::quiet, 3, true);
    g.insertEdge(0, 1);
    g.insertEdge(1, 2);
    g.insertEdge(2, 0);
    const Observer observer{};
    int reached = 0;
    for (const varnel::SearchKind kind :
         {varnel::SearchKind::depthFirst, varnel::SearchKind::breadthFirst}) {
        const varnel::Paths found(g, varnel::everyVertex, kind, observer);
        reached += found.reaches(2) ? 1 : 0;
    }
    return reached == 2 ? 0 : 1;
}
