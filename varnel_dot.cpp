// varnel-dot: draws the graph and search tree of a Varnel session.

#include <cstring>
#include <iostream>

#include "console/Console.h"
#include "console/DotSession.h"
#include "console/Version.h"

namespace {

constexpr char program[] = "varnel-dot";
constexpr char usage[] = "usage: varnel-dot [--help | --version] < SESSION > DRAWING.dot";

// What the options write, through the session's standard output, so that a
// failed write is named as a session's is.
int writeHelp() {
    std::cout << usage << "\n\n"
              << "Reads a session typed for varnel (the vertex count, the pairs up to a pair\n"
                 "with a negative value, and the root), builds the same graph, searches it\n"
                 "depth-first from the root, and writes the graph and its search tree as a\n"
                 "Graphviz DOT document: dot -Tsvg DRAWING.dot > DRAWING.svg draws it.\n";
    return 0;
}

int writeVersion() {
    std::cout << "varnel-dot " << varnelVersion << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return runConsole(program, writeHelp);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        return runConsole(program, writeVersion);
    }
    if (argc > 1) {
        std::cerr << usage << '\n';
        return 2;
    }
    return runConsole(program, runDotSession);
}
