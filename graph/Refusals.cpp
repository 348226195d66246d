/*
 * Writes the refusal lines to std::cout; the range report leaves its ending to
 * writeOutOfBoundsTail, while the others end and flush their own.
 */
#include "graph/Refusals.h"

#include <iostream>

#include "graph/Bounds.h"

namespace varnel::detail {

void reportEdgeOutOfBounds(int va, int vb, int vertexCount) {
    std::cout << "AddEdge: edge " << va << ", " << vb;
    writeOutOfBoundsTail(vertexCount);
}

void reportSelfLoop(int va, int vb) {
    std::cout << "AddEdge: edge " << va << ", " << vb << "is a self-referencing loop. Abort."
              << std::endl;
}

// The order turns here: vb, the repeated id, comes before va, the list's vertex.
void reportDuplicate(int va, int vb) {
    std::cout << "addAdj(): duplicate adjacency " << vb << " already exists for " << va
              << ". Ignorning add for " << vb << std::endl;
}

}  // namespace varnel::detail
