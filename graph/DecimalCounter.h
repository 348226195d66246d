#pragma once

#include <cstddef>

namespace varnel::detail {

// The decimal text of a count that goes up by one at a time, 0, 1, 2 ...,
// kept as text: the listing numbers its lines so, and stepping the text costs
// a fraction of formatting each number anew.
class DecimalCounter {
public:
    // Room for the largest int's 10 digits, in a block that copies whole.
    static constexpr std::size_t room = 16;

    // room bytes, of which the first size() are the count's digits.
    const char* text() const { return digits_; }
    std::size_t size() const { return size_; }

    void increment() {
        std::size_t at = size_;
        while (at > 0 && digits_[at - 1] == '9') digits_[--at] = '0';
        if (at > 0) {
            ++digits_[at - 1];
            return;
        }
        // All nines, now all zeros: one digit more, and a 1 in front.
        digits_[size_++] = '0';
        digits_[0] = '1';
    }

private:
    char digits_[room] = {'0'};
    std::size_t size_ = 1;
};

}  // namespace varnel::detail
