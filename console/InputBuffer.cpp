/*
 * Refills the block with a single read once all of it is consumed; a short read is delivered
 * without waiting for more.
 */
#include "console/InputBuffer.h"

#include <cerrno>

#include "console/SystemIo.h"

InputBuffer::int_type InputBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const long got = readSome(fd_, block_.get(), blockSize);
    if (got < 0) {
        error_ = errno;
        throw ReadFailed{};
    }
    if (got == 0) return traits_type::eof();
    setg(block_.get(), block_.get(), block_.get() + got);
    return traits_type::to_int_type(*gptr());
}
