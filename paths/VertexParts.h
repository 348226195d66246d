#pragma once

#include <vector>

/// \file
/// varnel::VertexParts, the vertices of a graph split into parts.

namespace varnel {

/// Each vertex's part, as stronglyConnectedParts and connectedParts answer:
/// the parts numbered 0 to count() - 1, every vertex in exactly one. Which
/// number a part gets is the answering call's to say.
class VertexParts {
public:
    /// No vertices, no parts.
    VertexParts() = default;
    /// partOfVertex[v] is v's part; every entry lies in 0 .. count - 1, and
    /// every number in that range is some vertex's.
    VertexParts(std::vector<int> partOfVertex, int count);

    /// The number of parts.
    int count() const { return count_; }
    /// The number of vertices.
    int vertexCount() const { return static_cast<int>(partOfVertex_.size()); }
    /// v's part; -1 for an id out of range.
    int partOf(int v) const {
        return v >= 0 && v < vertexCount() ? partOfVertex_[static_cast<unsigned>(v)] : -1;
    }
    /// Every vertex's part, by vertex id.
    const std::vector<int>& byVertex() const { return partOfVertex_; }
    /// Each part's vertices in increasing id, part after part: costs a pass
    /// over the vertices and a list per part.
    std::vector<std::vector<int>> members() const;

private:
    std::vector<int> partOfVertex_;
    int count_ = 0;
};

}  // namespace varnel
