#pragma once

#include "draw/DotMarks.h"

// The session of varnel-dot, on std::cin and std::cout: it reads what varnel
// reads, the vertex count, the pairs up to a pair with a negative value and
// the root, exactly as varnel reads them; builds the same graph and runs the
// same depth-first search; then writes one DOT document of the graph and
// its search tree, and nothing else, to standard output. The input may end
// before the root: the document then draws the graph alone. Each refused
// edge's diagnostic line goes to standard error. A negative count, a root out
// of range or memory that cannot be had is one line on standard error and
// status 1. Returns the exit status.
int runDotSession();
// The same, the document marking besides what marks asks for.
int runDotSession(varnel::DotMarks marks);
