#pragma once

#include <cstddef>
#include <memory>

namespace varnel::detail {

// Lets go of memory had from zeroedBlock, in whichever way it was had.
class ZeroedRelease {
public:
    ZeroedRelease() = default;
    explicit ZeroedRelease(std::size_t mappedBytes) : mappedBytes_(mappedBytes) {}

    void operator()(void* memory) const noexcept;

private:
    // 0 for memory from calloc; otherwise the size of a reserved mapping.
    std::size_t mappedBytes_ = 0;
};

// An array whose entries read as zero until written.
template <typename T>
using ZeroedArray = std::unique_ptr<T[], ZeroedRelease>;

// count zeroed entries of size bytes each, costing memory only as their pages
// are written: from calloc, or, where calloc refuses an array larger than the
// machine could commit, as address space reserved without committing it
// (POSIX systems only). Raises std::bad_alloc when neither can be had.
std::unique_ptr<void, ZeroedRelease> zeroedBlock(std::size_t count, std::size_t size);

template <typename T>
ZeroedArray<T> makeZeroedArray(std::size_t count) {
    std::unique_ptr<void, ZeroedRelease> block = zeroedBlock(count, sizeof(T));
    const ZeroedRelease release = block.get_deleter();
    return ZeroedArray<T>(static_cast<T*>(block.release()), release);
}

}  // namespace varnel::detail
