#include "graph/Bounds.h"

#include <iostream>

namespace varnel::detail {

void writeOutOfBoundsTail(int vertexCount) {
    std::cout << "is out of bounds 0, " << lastVertexId(vertexCount) << ". Abort." << std::endl;
}

void reportVertexOutOfBounds(const char* prefix, int vid, int vertexCount) {
    std::cout << prefix << vid << ' ';
    writeOutOfBoundsTail(vertexCount);
}

}  // namespace varnel::detail
