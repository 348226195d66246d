#pragma once

#include <malloc.h>

#include <chrono>
#include <cstddef>

// What the in-process benchmarks measure: the wall time of a piece of work,
// and the bytes the allocator has handed out, small blocks and mapped ones
// alike (glibc's count).

template <typename Work>
double secondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
