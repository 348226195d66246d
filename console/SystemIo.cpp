/*
 * Makes one platform read or write per call, repeated only while a signal interrupts it; a short
 * count goes back to the caller.
 */
#include "console/SystemIo.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>

#include <climits>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// _read and _write take an unsigned int count.
unsigned int countFor(std::size_t size) {
    return size > INT_MAX ? static_cast<unsigned int>(INT_MAX) : static_cast<unsigned int>(size);
}
#endif

}  // namespace

// errno counts only after a negative result, as a successful call may leave an old EINTR there; 0
// ends the loop.
long readSome(int fd, char* buffer, std::size_t size) {
    long got;
    do {
#ifdef _WIN32
        got = _read(fd, buffer, countFor(size));
#else
        got = static_cast<long>(::read(fd, buffer, size));
#endif
    } while (got < 0 && errno == EINTR);
    return got;
}

long writeSome(int fd, const char* text, std::size_t size) {
    long written;
    do {
#ifdef _WIN32
        written = _write(fd, text, countFor(size));
#else
        written = static_cast<long>(::write(fd, text, size));
#endif
    } while (written < 0 && errno == EINTR);
    return written;
}
