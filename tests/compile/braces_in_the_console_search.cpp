// The console's search takes one root: braces would pick root 0 or stand
// for a list, so they must not compile. A root written plainly (PLAIN) does.

#include "graph/Graph.h"
#include "paths/Paths.h"

int main() {
    const varnel::Graph g(varnel::quiet, 2, true);
#ifdef PLAIN
    const varnel::Paths found(&g, 0, false);
#else
    const varnel::Paths found(&g, {}, false);
#endif
    return found.reaches(0) ? 0 : 1;
}
