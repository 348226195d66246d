#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A neighbouring header by file name: installed, it stands in varnel/graph/.
#include "Node.h"

namespace varnel::detail {

// What a long list keeps beside its cells, so that adding to it costs the same
// at any length: where it ends, how many unused cells follow that end in its
// run, and the set of its ids.
class LongList {
public:
    // Indexes the list that starts at head and ends at last, with spare unused
    // cells behind last, in a graph of vertexCount vertices.
    LongList(const Node* head, Node* last, std::size_t length, std::size_t spare, int vertexCount);

    bool contains(int id) const;

    Node* last() const { return last_; }
    std::size_t length() const { return length_; }
    std::size_t spare() const { return spare_; }

    // Lets the set hold the ids of a graph grown to vertexCount vertices.
    void allowIds(std::size_t vertexCount);
    // Makes room in the set for one more id, so that append cannot fail.
    void reserveOne();
    // Records cell, already linked behind last(), as the list's new end. When
    // cell opens a new run of runCells cells, the rest of that run is spare.
    void append(Node* cell, std::size_t runCells) noexcept;

private:
    void insert(int id) noexcept;
    // Makes the set a table of slotCount slots or, when that is smaller, a
    // bit per vertex, keeping its ids.
    void rebuild(std::size_t slotCount);

    Node* last_;
    std::size_t length_;
    std::size_t spare_;
    std::size_t vertexCount_;
    // Open addressing with linear probing; -1 marks an empty slot. The slot
    // count is a power of two, at least a quarter empty. Unused once the
    // set is a bitmap.
    std::vector<int> slots_;
    unsigned shift_ = 0;
    // A bit per vertex, for the very longest lists; empty while the set is a table.
    std::vector<std::uint64_t> bits_;
};

}  // namespace varnel::detail
