/*
 * Range diagnostics either print to std::cout and return, leaving the caller to give up the call
 * itself, or throw.
 */
#include "graph/Bounds.h"

#include <iostream>
#include <stdexcept>
#include <string>

namespace varnel::detail {

void writeOutOfBoundsTail(int vertexCount) {
    // With no vertices the range reads "0, -1".
    std::cout << "is out of bounds 0, " << lastVertexId(vertexCount) << ". Abort." << std::endl;
}

void reportVertexOutOfBounds(const char* prefix, int vid, int vertexCount) {
    std::cout << prefix << vid << ' ';
    writeOutOfBoundsTail(vertexCount);
}

void throwOutOfRange(const char* prefix, int vid, int vertexCount) {
    // Without to_string, prefix + vid would move the pointer, not join text.
    throw std::out_of_range(prefix + std::to_string(vid) + " is out of bounds 0, " +
                            std::to_string(lastVertexId(vertexCount)));
}

}  // namespace varnel::detail
