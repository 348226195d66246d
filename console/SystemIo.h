#pragma once

#include <cerrno>
#include <climits>
#include <cstddef>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#elif !defined(__EMSCRIPTEN__)
#include <unistd.h>
#endif

// The few calls to the operating system that the console makes, in one place:
// POSIX read and write, or, on Windows, the C runtime's _read and _write,
// which keep the console's text mode for output (CR LF written for each line
// end) and for input at the console (CR LF read as one, Ctrl-Z as the end of
// the input); in a web page, a read that waits until the page hands input
// over and a write to the page's terminal (console/PageIo.cpp). Inline where
// they can be: a session makes a write per line.

constexpr int standardInput = 0;
constexpr int standardOutput = 1;

#ifdef _WIN32
// Readies fd for reading the input. Text mode would end a file or a pipe at
// its first Ctrl-Z byte, so they are read in binary mode, as they are; their
// CR LF need no turning into LF, for the integer reader takes a CR as white
// space and a skipped line ends at its LF. The console keeps text mode.
inline void prepareInput(int fd) {
    if (!_isatty(fd)) _setmode(fd, _O_BINARY);
}
#endif

#ifndef _WIN32
// Elsewhere the input is read as it is.
inline void prepareInput(int) {}
#endif

// The count of one read or write of size bytes: Windows' _read and _write
// take an unsigned int and answer an int, so a larger size goes in pieces of
// at most INT_MAX, as the callers' loops take a short read or write. POSIX
// calls are given the size as it is: Linux moves no more than that in one
// call anyway, and a write per flushed line need not pay for the cap.
inline unsigned int systemCount(std::size_t size) {
    return size > INT_MAX ? static_cast<unsigned int>(INT_MAX) : static_cast<unsigned int>(size);
}

#ifdef __EMSCRIPTEN__
// The page's input and terminal stand for every descriptor.
long readSome(int fd, char* buffer, std::size_t size);
long writeSome(int fd, const char* text, std::size_t size);
#else
// Up to size bytes from fd into buffer: how many were read, 0 at the end of
// the input, or -1 with errno set. Retries a read that a signal interrupted.
inline long readSome(int fd, char* buffer, std::size_t size) {
    long got;
    do {
#ifdef _WIN32
        got = _read(fd, buffer, systemCount(size));
#else
        got = static_cast<long>(::read(fd, buffer, size));
#endif
    } while (got < 0 && errno == EINTR);
    return got;
}

// Up to size bytes of text to fd: how many were written, or -1 with errno
// set. Retries a write that a signal interrupted.
inline long writeSome(int fd, const char* text, std::size_t size) {
    long written;
    do {
#ifdef _WIN32
        written = _write(fd, text, systemCount(size));
#else
        written = static_cast<long>(::write(fd, text, size));
#endif
    } while (written < 0 && errno == EINTR);
    return written;
}
#endif
