#pragma once

namespace varnel::detail {

// Vertex-range helpers shared by the graph, the search and the console.

// The highest valid id of a graph with vertexCount vertices, computed wide so
// that even the lowest int count prints its true predecessor.
inline long long lastVertexId(int vertexCount) { return static_cast<long long>(vertexCount) - 1; }

// Writes the end of every range diagnostic, "is out of bounds 0, <last>. Abort.",
// then a flushed line end.
void writeOutOfBoundsTail(int vertexCount);

// Writes a whole single-vertex range diagnostic: prefix + vid + " is out of ...".
void reportVertexOutOfBounds(const char* prefix, int vid, int vertexCount);

// What a quiet call raises for an id out of range: std::out_of_range, whose
// message is prefix + vid + " is out of bounds 0, <last>".
[[noreturn]] void throwOutOfRange(const char* prefix, int vid, int vertexCount);

}  // namespace varnel::detail
