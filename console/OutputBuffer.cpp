#include "console/OutputBuffer.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

#include "console/SystemIo.h"

namespace {
constexpr std::size_t initialSize = 1 << 16;
}

OutputBuffer::OutputBuffer(int fd) : buffer_(initialSize), fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

OutputBuffer::~OutputBuffer() { writePending(); }

OutputBuffer::int_type OutputBuffer::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    try {
        const std::ptrdiff_t used = pptr() - pbase();
        buffer_.resize(buffer_.size() * 2);
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        advancePut(used);
    } catch (const std::bad_alloc&) {
        // No room to grow: the line leaves in more than one write instead.
        if (!writePending()) return traits_type::eof();
    }
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

std::streamsize OutputBuffer::xsputn(const char* text, std::streamsize count) {
    // A whole line handed over at once nearly always fits: one copy, no loop,
    // and one step of the put pointer (a longer piece takes the steps below).
    constexpr std::streamsize largestStep = std::numeric_limits<int>::max();
    if (count <= std::min(epptr() - pptr(), largestStep)) {
        std::memcpy(pptr(), text, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    return std::streambuf::xsputn(text, count);
}

// The flush of every line: its body is here, not in writePending, so that
// the compiler keeps it out of a further call.
int OutputBuffer::sync() {
    const char* next = pbase();
    const char* const end = pptr();
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (error_ != 0) return -1;
    while (next < end) {
        const long written = writeSome(fd_, next, static_cast<std::size_t>(end - next));
        if (written < 0) {
            error_ = errno;
            return -1;
        }
        next += written;
    }
    return 0;
}

bool OutputBuffer::writePending() { return OutputBuffer::sync() == 0; }
