/*
 * Keeps names and ids in step both ways: a vector holds each name at its id, a hash map leads back
 * from name to id, and idOf grows the two together.
 */
#include "graph/VertexNames.h"

#include <cstddef>
#include <limits>
#include <stdexcept>

#include "graph/Bounds.h"

namespace varnel {

int VertexNames::idOf(const std::string& name) {
    if (const int known = find(name); known >= 0) return known;
    // Checked before the push, so size() still fits an int afterwards.
    if (names_.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::length_error("VertexNames: more names than an int counts");
    }
    // The name is stored before its id, so that a failure leaves neither.
    names_.push_back(name);
    try {
        // size() already counts the name just pushed, so the first name gets id 0.
        ids_.emplace(name, size() - 1);
    } catch (...) {
        names_.pop_back();
        throw;
    }
    return size() - 1;
}

int VertexNames::find(const std::string& name) const {
    const auto found = ids_.find(name);
    return found == ids_.end() ? -1 : found->second;
}

const std::string& VertexNames::nameOf(int id) const {
    if (id < 0 || id >= size()) detail::throwOutOfRange("VertexNames: id ", id, size());
    return names_[static_cast<std::size_t>(id)];
}

}  // namespace varnel
