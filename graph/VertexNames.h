#pragma once

#include <string>
#include <unordered_map>
#include <vector>

/// \file
/// varnel::VertexNames, ids for the names a program reads.

namespace varnel {

/// Names of vertices and their ids, for a program that reads names rather
/// than ids: each name not seen before gets the next id, 0, 1, 2 ..., the
/// id addVertex gives the vertex added next to a graph grown with the names,
/// or the one a graph made from the pairs of ids needs. Writes nothing.
///
///     varnel::VertexNames names;
///     varnel::Graph g(varnel::quiet, 0, true);
///     const int va = names.idOf("home"), vb = names.idOf("shop");
///     while (g.vertexCount() < names.size()) g.addVertex();
///     g.insertEdge(va, vb);
class VertexNames {
public:
    /// name's id: the one it was given, or, for a name not seen before, the
    /// next id. More names than an int counts raise std::length_error.
    int idOf(const std::string& name);
    /// name's id; -1 when it has none.
    int find(const std::string& name) const;
    /// The name of id. An id that no name has raises std::out_of_range,
    /// whose message names it and the range.
    const std::string& nameOf(int id) const;
    /// How many names have ids: the next id.
    int size() const { return static_cast<int>(names_.size()); }

private:
    std::unordered_map<std::string, int> ids_;
    std::vector<std::string> names_;
};

}  // namespace varnel
