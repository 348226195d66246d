#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>

// A stream buffer that reads a file descriptor in large blocks. A failed read
// is remembered and raises from underflow, which the reading stream turns
// into its badbit: it ends the input, and tells it from the input's end.
class InputBuffer : public std::streambuf {
public:
    explicit InputBuffer(int fd) : fd_(fd), block_(new char[blockSize]) {}

    InputBuffer(const InputBuffer&) = delete;
    InputBuffer& operator=(const InputBuffer&) = delete;

    // errno of the read that failed; 0 while the input has only ended.
    int error() const { return error_; }

protected:
    int_type underflow() override;

private:
    static constexpr std::size_t blockSize = 1 << 16;

    // What underflow raises for the stream to catch.
    struct ReadFailed {};

    int fd_;
    int error_ = 0;
    // On the heap: the buffer lives in a caller's frame, and the program must
    // run under a small stack.
    std::unique_ptr<char[]> block_;
};
