#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// A neighbouring header by file name: installed, it stands in varnel/graph/.
#include "Node.h"

namespace varnel::detail {

// Hands out runs of adjacent list cells, carved from large blocks. Every cell
// lives as long as the pool, which frees them a block at a time.
class CellPool {
public:
    CellPool() = default;

    // Cells are handed out by address; a copy would hold other cells.
    CellPool(const CellPool&) = delete;
    CellPool& operator=(const CellPool&) = delete;
    // The cells stay where they are, now the new pool's; the old pool is left
    // empty.
    CellPool(CellPool&& other) noexcept;
    CellPool& operator=(CellPool&& other) noexcept;
    ~CellPool() = default;

    // Room for count (at least 1) adjacent cells, not yet made: each is made
    // in place, new (cell) Node(id), before anything reads it, so that a
    // cell is written once.
    Node* takeRun(std::size_t count);

private:
    // Lets a block's memory go; its cells need no destructor.
    struct ReleaseBlock {
        void operator()(Node* cells) const noexcept;
    };
    using Block = std::unique_ptr<Node, ReleaseBlock>;

    // Each block is allocated once and never grows, so its cells never move.
    std::vector<Block> blocks_;
    // The last block's size in cells, and how many of them are handed out.
    std::size_t lastBlockCells_ = 0;
    std::size_t lastBlockTaken_ = 0;
};

}  // namespace varnel::detail
