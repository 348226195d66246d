#pragma once

#include <cstddef>
#include <limits>

namespace varnel::detail {

// A count that stops at the largest int instead of overflowing: duplicate
// edges are counted too, so enough of them would otherwise wrap it. It can
// only be counted up, one at a time or many at once, so no plain increment
// can slip in.
class SaturatingCount {
public:
    constexpr SaturatingCount() = default;
    // Starting elsewhere than 0 is for tests of the limit.
    constexpr explicit SaturatingCount(int start) : count_(start) {}

    constexpr void countOne() {
        if (count_ < std::numeric_limits<int>::max()) ++count_;
    }
    // count at once, as count calls of countOne would.
    constexpr void countMany(std::size_t count) {
        const auto room = static_cast<std::size_t>(std::numeric_limits<int>::max() - count_);
        count_ += static_cast<int>(count < room ? count : room);
    }
    constexpr int value() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace varnel::detail
