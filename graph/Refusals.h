#pragma once

namespace varnel::detail {

// The lines with which the graph refuses an edge, shared by adding edges one
// at a time and laying out an edge array.

// "AddEdge: edge va, vb" and the range diagnostic's tail.
void reportEdgeOutOfBounds(int va, int vb, int vertexCount);
void reportSelfLoop(int va, int vb);
// vb is already in va's list.
void reportDuplicate(int va, int vb);

}  // namespace varnel::detail
