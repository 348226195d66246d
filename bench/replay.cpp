// The least work that produces a recorded output: writes OUTPUT to standard
// output in the recorded pieces, one write per piece, or, without LENGTHS,
// one write per line.
//
//     replay OUTPUT [LENGTHS]     (LENGTHS: the piece lengths as native uint32)

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The whole file in one read, so that loading costs next to nothing.
template <typename T>
std::vector<T> slurp(const char* path) {
    std::vector<T> data;
    if (std::FILE* file = std::fopen(path, "rb")) {
        std::fseek(file, 0, SEEK_END);
        data.resize(static_cast<std::size_t>(std::ftell(file)) / sizeof(T));
        std::fseek(file, 0, SEEK_SET);
        if (std::fread(data.data(), sizeof(T), data.size(), file) != data.size()) data.clear();
        std::fclose(file);
    }
    return data;
}

bool writeLines(const std::vector<char>& output) {
    const char* next = output.data();
    const char* const end = next + output.size();
    while (next < end) {
        const void* newline = std::memchr(next, '\n', static_cast<std::size_t>(end - next));
        const char* const lineEnd = newline ? static_cast<const char*>(newline) + 1 : end;
        const auto length = static_cast<std::size_t>(lineEnd - next);
        if (::write(STDOUT_FILENO, next, length) != static_cast<ssize_t>(length)) return false;
        next = lineEnd;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    const std::vector<char> output = slurp<char>(argv[1]);
    if (argc == 2) return writeLines(output) ? 0 : 1;
    const std::vector<std::uint32_t> lengths = slurp<std::uint32_t>(argv[2]);

    const char* next = output.data();
    for (const std::uint32_t length : lengths) {
        if (::write(STDOUT_FILENO, next, length) != static_cast<ssize_t>(length)) return 1;
        next += length;
    }
    return 0;
}
