#include "graph/LongList.h"

#include <cstdint>

namespace {

constexpr int emptySlot = -1;

// Fibonacci hashing: consecutive ids, as in a star, spread over the table.
std::size_t hashed(int id, unsigned shift) {
    return static_cast<std::size_t>(
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) * 0x9E3779B97F4A7C15ULL) >>
        shift);
}

bool overfull(std::size_t count, std::size_t slotCount) { return 4 * count > 3 * slotCount; }

}  // namespace

LongList::LongList(const Node* head, Node* last, std::size_t length, std::size_t spare)
    : last_(last), length_(length), spare_(spare) {
    std::size_t slotCount = 8;
    while (overfull(length + 1, slotCount)) slotCount *= 2;
    rehash(slotCount);
    for (const Node* cell = head; cell != nullptr; cell = cell->next) insert(cell->id);
}

bool LongList::contains(int id) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hashed(id, shift_);; at = (at + 1) & mask) {
        if (slots_[at] == id) return true;
        if (slots_[at] == emptySlot) return false;
    }
}

void LongList::reserveOne() {
    if (overfull(length_ + 1, slots_.size())) rehash(2 * slots_.size());
}

void LongList::append(Node* cell, std::size_t runCells) noexcept {
    last_ = cell;
    ++length_;
    if (runCells > 0) {
        spare_ = runCells - 1;
    } else {
        --spare_;
    }
    insert(cell->id);
}

void LongList::insert(int id) noexcept {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hashed(id, shift_);
    while (slots_[at] != emptySlot) at = (at + 1) & mask;
    slots_[at] = id;
}

void LongList::rehash(std::size_t slotCount) {
    std::vector<int> old(slotCount, emptySlot);
    old.swap(slots_);
    shift_ = 64;
    for (std::size_t size = slotCount; size > 1; size /= 2) --shift_;
    for (const int id : old) {
        if (id != emptySlot) insert(id);
    }
}
