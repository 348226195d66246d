#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>

#include "console/SystemIo.h"

namespace {

// A size beyond what one call of _read or _write can take goes in pieces of
// INT_MAX, however far beyond; a smaller one in one piece.
TEST(SystemIo, OneCallTakesAtMostTheLargestInt) {
    constexpr std::size_t largest = INT_MAX;
    const struct {
        std::size_t size;
        unsigned int count;
    } cases[] = {{0, 0},
                 {1, 1},
                 {largest, INT_MAX},
                 {largest + 1, INT_MAX},
                 {UINT_MAX, INT_MAX},
                 {SIZE_MAX, INT_MAX}};
    for (const auto& c : cases) EXPECT_EQ(systemCount(c.size), c.count) << c.size;
#if SIZE_MAX > UINT_MAX
    // Where a size has more bits than an unsigned int, one that would wrap to
    // a small count.
    const std::size_t wraps = std::size_t{UINT_MAX} + 6;
    EXPECT_EQ(systemCount(wraps), static_cast<unsigned int>(INT_MAX)) << wraps;
#endif
}

}  // namespace
