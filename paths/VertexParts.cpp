/*
 * Keeps one part number per vertex and turns that map round into a vertex list per part, which
 * needs every number to lie below the count.
 */
#include "paths/VertexParts.h"

#include <cstddef>
#include <utility>

namespace varnel {

VertexParts::VertexParts(std::vector<int> partOfVertex, int count)
    : partOfVertex_(std::move(partOfVertex)), count_(count) {}

std::vector<std::vector<int>> VertexParts::members() const {
    std::vector<std::vector<int>> parts(static_cast<std::size_t>(count_));
    for (int v = 0; v < vertexCount(); ++v) {
        parts[static_cast<std::size_t>(partOfVertex_[static_cast<std::size_t>(v)])].push_back(v);
    }
    return parts;
}

}  // namespace varnel
