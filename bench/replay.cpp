// The least work that produces a recorded output: writes OUTPUT to standard
// output in the recorded pieces, one write per piece.
//
//     replay OUTPUT LENGTHS     (LENGTHS: the piece lengths as native uint32)

#include <unistd.h>

#include <cstdint>
#include <cstdio>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::vector<char> output = slurp<char>(argv[1]);
    const std::vector<std::uint32_t> lengths = slurp<std::uint32_t>(argv[2]);

    const char* next = output.data();
    for (const std::uint32_t length : lengths) {
        if (::write(STDOUT_FILENO, next, length) != static_cast<ssize_t>(length)) return 1;
        next += length;
    }
    return 0;
}
