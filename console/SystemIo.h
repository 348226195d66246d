#pragma once

#include <cstddef>

// The few calls to the operating system that the console makes, in one place:
// POSIX read and write, or, on Windows, the C runtime's _read and _write,
// which keep the console's text mode (CR LF written for each line end, CR LF
// read as one, Ctrl-Z at the console as the end of the input).

constexpr int standardInput = 0;
constexpr int standardOutput = 1;

// Up to size bytes from fd into buffer: how many were read, 0 at the end of
// the input, or -1 with errno set. Retries a read that a signal interrupted.
long readSome(int fd, char* buffer, std::size_t size);

// Up to size bytes of text to fd: how many were written, or -1 with errno
// set. Retries a write that a signal interrupted.
long writeSome(int fd, const char* text, std::size_t size);
