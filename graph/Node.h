#pragma once

// One cell of an adjacency list: the vertex an edge leads to, and the next cell.
class Node {
public:
    explicit Node(int _id) : id(_id) {}

    int id;
    Node* next = nullptr;
};
