#include "graph/ZeroedArray.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#ifndef _WIN32
#include <sys/mman.h>
#endif

namespace varnel::detail {

void ZeroedRelease::operator()(void* memory) const noexcept {
#ifndef _WIN32
    if (mappedBytes_ > 0) {
        munmap(memory, mappedBytes_);
        return;
    }
#endif
    std::free(memory);
}

std::unique_ptr<void, ZeroedRelease> zeroedBlock(std::size_t count, std::size_t size) {
    // calloc may answer null for zero bytes, which is no failure.
    if (void* memory = std::calloc(count == 0 ? 1 : count, size)) {
        return std::unique_ptr<void, ZeroedRelease>(memory);
    }
#ifndef _WIN32
    // A kernel that overcommits by its heuristic refuses calloc a block
    // larger than all its memory, but reserves one without committing it.
    if (count <= SIZE_MAX / size) {
        const std::size_t bytes = count * size;
        void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped != MAP_FAILED) {
            return std::unique_ptr<void, ZeroedRelease>(mapped, ZeroedRelease(bytes));
        }
    }
#endif
    throw std::bad_alloc();
}

}  // namespace varnel::detail
