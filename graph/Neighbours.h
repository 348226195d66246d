#pragma once

#include <cstddef>
#include <iterator>

#include "Node.h"

// The ids of one adjacency list, in list order, read in place: a view of the
// graph's cells, valid while the graph lives. It may not see edges added to
// the list after it was made (an empty list's view never does): take a new
// one after adding.
//
//     for (int w : g.neighbours(v)) ...
//     std::count_if(list.begin(), list.end(), isEven);
class Neighbours {
public:
    // Steps from a cell to the next; dereferences to the cell's id.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int*;
        using reference = const int&;

        // The end of every list.
        const_iterator() = default;
        explicit const_iterator(const Node* cell) : cell_(cell) {}

        reference operator*() const { return cell_->id; }
        pointer operator->() const { return &cell_->id; }
        const_iterator& operator++() {
            cell_ = cell_->next;
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator before = *this;
            cell_ = cell_->next;
            return before;
        }
        friend bool operator==(const_iterator a, const_iterator b) { return a.cell_ == b.cell_; }
        friend bool operator!=(const_iterator a, const_iterator b) { return a.cell_ != b.cell_; }

    private:
        const Node* cell_ = nullptr;
    };
    using iterator = const_iterator;
    using value_type = int;

    // The list that starts at first; null is an empty list.
    explicit Neighbours(const Node* first) : first_(first) {}

    const_iterator begin() const { return const_iterator(first_); }
    const_iterator end() const { return const_iterator(); }
    bool empty() const { return first_ == nullptr; }

private:
    const Node* first_;
};
