// varnel-dot: draws the graph and search tree of a Varnel session.

#include <cstring>
#include <iostream>

#include "console/Console.h"
#include "console/DotSession.h"
#include "console/Version.h"

namespace {

// Turns the command line into the choice of one function and hands it to runConsole, whose result
// becomes the exit status. Help and version text take the same route as a drawing. Otherwise two
// flags pick one of four sessions, each of which passes its marks to runDotSession.
constexpr char program[] = "varnel-dot";
constexpr char usage[] =
    "usage: varnel-dot [--kinds] [--parts] < SESSION > DRAWING.dot\n"
    "       varnel-dot --help | --version";

// What the options write, through the session's standard output, so that a
// failed write is named as a session's is.
int writeHelp() {
    std::cout << usage << "\n\n"
              << "Reads a session typed for varnel (the vertex count, the pairs up to a pair\n"
                 "with a negative value, and the root), builds the same graph, searches it\n"
                 "depth-first from the root, and writes the graph and its search tree as a\n"
                 "Graphviz DOT document: dot -Tsvg DRAWING.dot > DRAWING.svg draws it.\n\n"
                 "  --kinds  also name each edge the search walked but did not take by its\n"
                 "           kind: back, to a vertex still on the walk (dashed: it closes a\n"
                 "           cycle), forward or cross (dotted)\n"
                 "  --parts  also fill each strongly connected part of two vertices or more\n"
                 "           with a colour of its own\n";
    return 0;
}

int writeVersion() {
    std::cout << "varnel-dot " << varnelVersion << '\n';
    return 0;
}

// A session for each choice of marks, as runConsole takes it.
template <bool edgeKinds, bool strongParts>
int drawMarked() {
    varnel::DotMarks marks;
    marks.edgeKinds = edgeKinds;
    marks.strongParts = strongParts;
    return runDotSession(marks);
}
using Session = int (*)();
// A plain function pointer carries no marks, hence one instance for each pair. The first index is
// edgeKinds, the second strongParts, false being 0 and true 1: --kinds alone picks [1][0],
// drawMarked<true, false>.
constexpr Session markedSessions[2][2] = {{drawMarked<false, false>, drawMarked<false, true>},
                                          {drawMarked<true, false>, drawMarked<true, true>}};

}  // namespace

int main(int argc, char** argv) {
    // Taken only as the sole argument: "--kinds --help" falls through to the loop and ends with
    // status 2.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return runConsole(program, writeHelp);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        return runConsole(program, writeVersion);
    }
    bool edgeKinds = false;
    bool strongParts = false;
    // Without arguments both marks stay off; the order and repetition of options change nothing.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--kinds") == 0) {
            edgeKinds = true;
        } else if (std::strcmp(argv[i], "--parts") == 0) {
            strongParts = true;
        } else {
            // Goes to standard error, so that a redirected drawing never holds the usage text.
            std::cerr << usage << '\n';
            return 2;
        }
    }
    return runConsole(program, markedSessions[edgeKinds][strongParts]);
}
