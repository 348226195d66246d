#pragma once

#include <cstddef>
#include <streambuf>

// A stream buffer that reads a file descriptor in large blocks. A failed read
// counts as the end of the input.
class InputBuffer : public std::streambuf {
public:
    explicit InputBuffer(int fd) : fd_(fd) {}

    InputBuffer(const InputBuffer&) = delete;
    InputBuffer& operator=(const InputBuffer&) = delete;

protected:
    int_type underflow() override;

private:
    static constexpr std::size_t blockSize = 1 << 16;

    int fd_;
    char block_[blockSize];
};
