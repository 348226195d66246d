#include "graph/CellPool.h"

#include <algorithm>
#include <utility>

namespace {

// Blocks double from the first size up to the largest, so that a small graph
// stays small and a large one costs few allocations.
constexpr std::size_t firstBlockCells = 64;
constexpr std::size_t largestBlockCells = std::size_t{1} << 16;

}  // namespace

Node* CellPool::takeRun(std::size_t count) {
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < count) {
        const std::size_t grown = blocks_.empty()
                                      ? firstBlockCells
                                      : std::min(2 * blocks_.back().capacity(), largestBlockCells);
        // A run longer than a block gets a block of its own size. Both
        // allocations come before the pool changes, so a failure leaves it
        // as it was.
        std::vector<Node> block;
        block.reserve(std::max(count, grown));
        blocks_.reserve(blocks_.size() + 1);
        blocks_.push_back(std::move(block));
    }
    std::vector<Node>& block = blocks_.back();
    const std::size_t first = block.size();
    block.resize(first + count, Node(-1));
    return &block[first];
}
