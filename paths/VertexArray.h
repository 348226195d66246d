#pragma once

#include <cstddef>
#include <memory>

namespace varnel::detail {

// An owned array of one entry per vertex, indexed by vertex id: an int,
// which the caller has found in range, so that indexing converts it to
// the array's size type without a word.
template <typename T>
class VertexArray {
public:
    void reset(T* entries) { entries_.reset(entries); }
    T* get() const { return entries_.get(); }
    T& operator[](int v) const { return entries_[static_cast<std::size_t>(v)]; }

private:
    std::unique_ptr<T[]> entries_;
};

}  // namespace varnel::detail
