#pragma once

#include <cstddef>
#include <iterator>
#if __cplusplus >= 202002L
#include <version>
#endif
#if defined(__cpp_lib_ranges)
#include <ranges>
#endif

#include "Node.h"

/// \file
/// varnel::Neighbours, one adjacency list read in place as a range.

namespace varnel {

/// The ids of one adjacency list, in list order, read in place: a view of the
/// graph's cells, valid while the graph lives. It may not see edges added to
/// the list after it was made (an empty list's view never does): take a new
/// one after adding.
///
///     for (int w : g.neighbours(v)) ...
///     std::count_if(list.begin(), list.end(), isEven);
///
/// Compiled as C++20, it is a std::ranges::view and a borrowed range:
/// std::ranges::find(g.neighbours(v), w) gives an iterator, not
/// std::ranges::dangling. Compiled as C++17, it is what it always was.
class Neighbours {
public:
    /// Steps from a cell to the next; dereferences to the cell's id.
    class const_iterator {
    public:
        /// A forward iterator: it can be copied and walked again.
        using iterator_category = std::forward_iterator_tag;
        /// A vertex id.
        using value_type = int;
        /// The distance between two iterators of one list.
        using difference_type = std::ptrdiff_t;
        /// What operator-> gives.
        using pointer = const int*;
        /// What operator* gives: the cell's id, read only.
        using reference = const int&;

        /// The end of every list.
        const_iterator() = default;
        /// Stands on cell; null is the end.
        explicit const_iterator(const Node* cell) : cell_(cell) {}

        /// The id of the cell it stands on.
        reference operator*() const { return cell_->id; }
        /// The same, by address.
        pointer operator->() const { return &cell_->id; }
        /// Steps to the next cell.
        const_iterator& operator++() {
            cell_ = cell_->next;
            return *this;
        }
        /// Steps to the next cell, giving where it stood.
        const_iterator operator++(int) {
            const const_iterator before = *this;
            cell_ = cell_->next;
            return before;
        }
        /// Whether both stand on the same cell, or both at the end.
        friend bool operator==(const_iterator a, const_iterator b) { return a.cell_ == b.cell_; }
        /// Whether they stand on different cells.
        friend bool operator!=(const_iterator a, const_iterator b) { return a.cell_ != b.cell_; }

    private:
        const Node* cell_ = nullptr;
    };
    /// The view is read only: its iterator is the const one.
    using iterator = const_iterator;
    /// A vertex id.
    using value_type = int;

    /// An empty list.
    Neighbours() = default;
    /// The list that starts at first; null is an empty list.
    explicit Neighbours(const Node* first) : first_(first) {}

    /// The list's first id.
    const_iterator begin() const { return const_iterator(first_); }
    /// Past the list's last id.
    const_iterator end() const { return const_iterator(); }
    /// Whether the list has no cell.
    bool empty() const { return first_ == nullptr; }
    /// The number of ids in the list, counted by walking it; writes nothing.
    std::size_t size() const {
        std::size_t count = 0;
        for (const Node* cell = first_; cell != nullptr; cell = cell->next) ++count;
        return count;
    }

private:
    const Node* first_ = nullptr;
};

}  // namespace varnel

// In C++20, a view of the graph's cells, not their owner: an iterator taken
// from a temporary Neighbours stays valid, as std::ranges::find's answer does.
#if defined(__cpp_lib_ranges)
namespace std::ranges {
template <>
inline constexpr bool enable_borrowed_range<varnel::Neighbours> = true;
template <>
inline constexpr bool enable_view<varnel::Neighbours> = true;
}  // namespace std::ranges
#endif
