// Feeds arbitrary bytes to the whole dialogue as its standard input.

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "NullSink.h"
#include "console/Dialogue.h"

namespace {

// Each edge lists every vertex, so a large count would only make one input slow.
constexpr int largestVertexCount = 64;

bool vertexCountIsSmall(const std::string& input) {
    std::istringstream in(input);
    int count = 0;
    in >> count;
    return count <= largestVertexCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (!vertexCountIsSmall(input)) return -1;

    std::istringstream in(input);
    std::streambuf* const previousInput = std::cin.rdbuf(in.rdbuf());
    std::cin.clear();
    std::cout.clear();
    {
        const NullSink discard;
        const int status = runDialogue();
        if (status != 0 && status != 1) __builtin_trap();
    }
    std::cin.rdbuf(previousInput);
    return 0;
}
