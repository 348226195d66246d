#pragma once

#include <limits>

// The count after one more, stopping at the largest int: duplicate edges are
// counted too, so enough calls would otherwise overflow it.
constexpr int saturatingIncrement(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}
