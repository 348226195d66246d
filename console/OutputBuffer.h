#pragma once

#include <cstddef>
#include <limits>
#include <streambuf>
#include <vector>

// A stream buffer that hands what it holds to a file descriptor in one write
// per flush. A line longer than the buffer grows it instead of being split.
class OutputBuffer : public std::streambuf {
public:
    explicit OutputBuffer(int fd);
    ~OutputBuffer() override;

    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // errno of the first write that failed; 0 while every write has succeeded.
    int error() const { return error_; }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

    // Moves the put pointer count bytes on, in steps that fit pbump's int, so
    // that a line past 2 GiB does not wrap it. Inline: every piece of every
    // line passes here.
    void advancePut(std::ptrdiff_t count) {
        constexpr int largestStep = std::numeric_limits<int>::max();
        for (; count > largestStep; count -= largestStep) pbump(largestStep);
        pbump(static_cast<int>(count));
    }

private:
    bool writePending();

    std::vector<char> buffer_;
    int fd_;
    int error_ = 0;
};
