#pragma once

#include <cstddef>
#include <vector>

// A neighbouring header by file name: installed, it stands in varnel/graph/.
#include "Node.h"

// Hands out runs of adjacent list cells, carved from large blocks. Every cell
// lives as long as the pool, which frees them a block at a time.
class CellPool {
public:
    CellPool() = default;

    // Cells are handed out by address; a copy would hold other cells.
    CellPool(const CellPool&) = delete;
    CellPool& operator=(const CellPool&) = delete;

    // count (at least 1) adjacent cells, each holding id -1 and no next.
    Node* takeRun(std::size_t count);

private:
    // Each block is reserved once and never grows past that, so its cells never move.
    std::vector<std::vector<Node>> blocks_;
};
