// The console's reads and writes in a web page: the page's script provides
// Module.varnelRead, which resolves to at most size bytes once the user (or a
// replayed link) has handed input over, and none at its end, and
// Module.varnelWrite, which shows bytes in the page's terminal and keeps them
// for the transcript.

#include <emscripten.h>

#include <algorithm>
#include <climits>

#include "console/SystemIo.h"

namespace {

// clang-format off
EM_ASYNC_JS(int, pageRead, (char* buffer, int size), {
    const bytes = await Module.varnelRead(size);
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});

EM_JS(void, pageWrite, (const char* text, int size), {
    Module.varnelWrite(HEAPU8.slice(text, text + size));
});
// clang-format on

int pageCount(std::size_t size) { return static_cast<int>(std::min<std::size_t>(size, INT_MAX)); }

}  // namespace

long readSome(int, char* buffer, std::size_t size) { return pageRead(buffer, pageCount(size)); }

long writeSome(int, const char* text, std::size_t size) {
    const int count = pageCount(size);
    pageWrite(text, count);
    return count;
}
