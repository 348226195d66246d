#pragma once

/// \file
/// varnel::detail::prefetchAddress, the searches' hint to the processor.

namespace varnel::detail {

/// Asks for the memory at address ahead of its read: a hint to the
/// processor, which changes nothing.
inline void prefetchAddress(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    static_cast<void>(address);
#endif
}

}  // namespace varnel::detail
