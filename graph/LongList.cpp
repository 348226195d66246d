/*
 * Keeps the ids of one long list in a set, so that a repeat is found and a cell appended without
 * walking the list. The set starts as a hash table or a bitmap, and a table that must grow becomes
 * a bitmap once that takes no more memory. reserveOne must come before append, which cannot
 * allocate.
 */
#include "graph/LongList.h"

namespace varnel::detail {

namespace {

constexpr int emptySlot = -1;

// Fibonacci hashing: consecutive ids, as in a star, spread over the table.
std::size_t hashed(int id, unsigned shift) {
    return static_cast<std::size_t>(
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) * 0x9E3779B97F4A7C15ULL) >>
        shift);
}

// 8 slots hold 6 ids but not 7; the slots left empty are what end a probe.
bool overfull(std::size_t count, std::size_t slotCount) { return 4 * count > 3 * slotCount; }

constexpr std::size_t bitsPerWord = 64;

}  // namespace

LongList::LongList(const Node* head, Node* last, std::size_t length, std::size_t spare,
                   int vertexCount)
    : last_(last),
      length_(length),
      spare_(spare),
      vertexCount_(static_cast<std::size_t>(vertexCount)) {
    // Counts one id more than the list has: 6 cells get 16 slots.
    std::size_t slotCount = 8;
    while (overfull(length + 1, slotCount)) slotCount *= 2;
    rebuild(slotCount);
    for (const Node* cell = head; cell != nullptr; cell = cell->next) insert(cell->id);
}

bool LongList::contains(int id) const {
    const auto at = static_cast<std::size_t>(id);
    if (!bits_.empty()) return (bits_[at / bitsPerWord] >> (at % bitsPerWord) & 1U) != 0;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hashed(id, shift_);; slot = (slot + 1) & mask) {
        if (slots_[slot] == id) return true;
        if (slots_[slot] == emptySlot) return false;
    }
}

void LongList::allowIds(std::size_t vertexCount) {
    if (vertexCount <= vertexCount_) return;
    // Rounds up to whole words, 65 vertices taking 2; the new bits are 0, so new ids read as
    // absent.
    if (!bits_.empty()) bits_.resize((vertexCount + bitsPerWord - 1) / bitsPerWord, 0);
    vertexCount_ = vertexCount;
}

void LongList::reserveOne() {
    if (bits_.empty() && overfull(length_ + 1, slots_.size())) rebuild(2 * slots_.size());
}

void LongList::append(Node* cell, std::size_t runCells) noexcept {
    last_ = cell;
    ++length_;
    if (runCells > 0) {
        spare_ = runCells - 1;
    } else {
        // The cell came from the current run, so spare_ must be above 0 or it wraps.
        --spare_;
    }
    insert(cell->id);
}

void LongList::insert(int id) noexcept {
    const auto at = static_cast<std::size_t>(id);
    if (!bits_.empty()) {
        bits_[at / bitsPerWord] |= std::uint64_t{1} << (at % bitsPerWord);
        return;
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hashed(id, shift_);
    while (slots_[slot] != emptySlot) slot = (slot + 1) & mask;
    slots_[slot] = id;
}

void LongList::rebuild(std::size_t slotCount) {
    // The new set is had before the old one is let go: a failure keeps it.
    std::vector<int> old;
    const std::size_t words = (vertexCount_ + bitsPerWord - 1) / bitsPerWord;
    // With 4-byte ints, 1000 vertices take 16 words, 128 bytes, so a request for 32 slots gives a
    // bitmap.
    if (words * sizeof(std::uint64_t) <= slotCount * sizeof(int)) {
        std::vector<std::uint64_t> bits(words, 0);
        old.swap(slots_);
        bits_.swap(bits);
    } else {
        std::vector<int> table(slotCount, emptySlot);
        old.swap(slots_);
        slots_.swap(table);
        // Ends at 61 for 8 slots, so that hashed keeps the top 3 bits, a slot from 0 to 7.
        shift_ = 64;
        for (std::size_t size = slotCount; size > 1; size /= 2) --shift_;
    }
    for (const int id : old) {
        if (id != emptySlot) insert(id);
    }
}

}  // namespace varnel::detail
