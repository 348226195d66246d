#pragma once

#include <iostream>
#include <streambuf>

// Discards everything written to std::cout while it lives, for runs whose
// trace is too long to keep.
class NullSink {
public:
    NullSink() : previous_(std::cout.rdbuf(&discard_)) {}
    ~NullSink() { std::cout.rdbuf(previous_); }

    NullSink(const NullSink&) = delete;
    NullSink& operator=(const NullSink&) = delete;

private:
    class Discard : public std::streambuf {
    protected:
        std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
        int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
    };

    Discard discard_;
    std::streambuf* previous_;
};
