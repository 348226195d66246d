#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>

// A stream buffer that reads a file descriptor in large blocks. A failed read
// counts as the end of the input.
class InputBuffer : public std::streambuf {
public:
    explicit InputBuffer(int fd) : fd_(fd), block_(new char[blockSize]) {}

    InputBuffer(const InputBuffer&) = delete;
    InputBuffer& operator=(const InputBuffer&) = delete;

protected:
    int_type underflow() override;

private:
    static constexpr std::size_t blockSize = 1 << 16;

    int fd_;
    // On the heap: the buffer lives in a caller's frame, and the program must
    // run under a small stack.
    std::unique_ptr<char[]> block_;
};
