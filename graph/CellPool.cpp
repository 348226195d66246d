#include "graph/CellPool.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace varnel::detail {

namespace {

// Blocks double from the first size up to the largest, so that a small graph
// stays small and a large one costs few allocations.
constexpr std::size_t firstBlockCells = 64;
constexpr std::size_t largestBlockCells = std::size_t{1} << 16;

// A block is let go of without running a destructor for each of its cells.
static_assert(std::is_trivially_destructible_v<Node>, "a cell needs no destructor");

}  // namespace

CellPool::CellPool(CellPool&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      lastBlockCells_(std::exchange(other.lastBlockCells_, 0)),
      lastBlockTaken_(std::exchange(other.lastBlockTaken_, 0)) {
    other.blocks_.clear();
}

CellPool& CellPool::operator=(CellPool&& other) noexcept {
    if (this != &other) {
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        lastBlockCells_ = std::exchange(other.lastBlockCells_, 0);
        lastBlockTaken_ = std::exchange(other.lastBlockTaken_, 0);
    }
    return *this;
}

void CellPool::ReleaseBlock::operator()(Node* cells) const noexcept { ::operator delete(cells); }

Node* CellPool::takeRun(std::size_t count) {
    if (lastBlockCells_ - lastBlockTaken_ < count) {
        const std::size_t grown =
            blocks_.empty() ? firstBlockCells : std::min(2 * lastBlockCells_, largestBlockCells);
        // A run longer than a block gets a block of its own size. Both
        // allocations come before the pool changes, so a failure leaves it
        // as it was.
        const std::size_t cells = std::max(count, grown);
        // Where a size has 32 bits, a long run's bytes could pass its largest value.
        if (cells > SIZE_MAX / sizeof(Node)) throw std::bad_alloc();
        Block block(static_cast<Node*>(::operator new(cells * sizeof(Node))));
        blocks_.reserve(blocks_.size() + 1);
        blocks_.push_back(std::move(block));
        lastBlockCells_ = cells;
        lastBlockTaken_ = 0;
    }
    Node* const run = blocks_.back().get() + lastBlockTaken_;
    lastBlockTaken_ += count;
    return run;
}

}  // namespace varnel::detail
