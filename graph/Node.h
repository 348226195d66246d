#pragma once

/// \file
/// varnel::Node, one cell of an adjacency list.

namespace varnel {

/// One cell of an adjacency list: the vertex an edge leads to, and the next cell.
class Node {
public:
    /// A cell for the vertex vid, ending its list.
    explicit Node(int vid) : id(vid) {}

    /// The vertex the edge leads to.
    int id;
    /// The following cell; null ends the list.
    Node* next = nullptr;
};

}  // namespace varnel
