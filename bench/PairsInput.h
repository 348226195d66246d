#pragma once

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// The input every scale run reads from standard input: the vertex count N,
// the pair count E, 2E vertex ids and the root, as whitespace-separated
// decimal integers. Read whole and parsed at once, so that reading costs
// the harness and the peers alike next to nothing.
class PairsInput {
public:
    // Reads standard input; ok() tells whether it held a whole input.
    PairsInput() {
        std::string text;
        char block[1 << 16];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, stdin)) > 0;) {
            text.append(block, got);
        }
        const char* next = text.data();
        const char* const end = text.data() + text.size();
        int pairCount = -1;
        ok_ = readInt(next, end, vertexCount_) && readInt(next, end, pairCount) && pairCount >= 0;
        if (!ok_) return;
        edges_.resize(2 * static_cast<std::size_t>(pairCount));
        for (int& id : edges_) ok_ = ok_ && readInt(next, end, id);
        ok_ = ok_ && readInt(next, end, root_);
    }

    bool ok() const { return ok_; }
    int vertexCount() const { return vertexCount_; }
    int pairCount() const { return static_cast<int>(edges_.size() / 2); }
    // Pair i is edges()[2i] -> edges()[2i + 1].
    const std::vector<int>& edges() const { return edges_; }
    int root() const { return root_; }

private:
    static bool readInt(const char*& next, const char* end, int& value) {
        while (next < end && (*next == ' ' || *next == '\n' || *next == '\t' || *next == '\r')) {
            ++next;
        }
        const std::from_chars_result read = std::from_chars(next, end, value);
        next = read.ptr;
        return read.ec == std::errc();
    }

    int vertexCount_ = 0;
    std::vector<int> edges_;
    int root_ = 0;
    bool ok_ = false;
};
