#pragma once

// What both library fuzz targets read from the fuzzer's bytes, and the plain
// model of the lists that addEdge and insertEdge keep.

#include <cstddef>
#include <cstdint>
#include <vector>

// Reads the fuzzer's bytes front to back; past the end, zeros.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    unsigned next() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The plain model: what addEdge stores and counts, each list a vector
// searched from the front.
class Model {
public:
    Model(int n, bool isDirected) : lists_(static_cast<std::size_t>(n)), isDirected_(isDirected) {}

    void addEdge(int va, int vb) {
        const int n = static_cast<int>(lists_.size());
        if (va < 0 || vb < 0 || va >= n || vb >= n || va == vb) return;
        add(va, vb);
        if (!isDirected_) add(vb, va);
        ++edges_;
    }
    const std::vector<std::vector<int>>& lists() const { return lists_; }
    int edgeCount() const { return edges_; }
    bool directed() const { return isDirected_; }

private:
    void add(int va, int vb) {
        std::vector<int>& list = lists_[static_cast<std::size_t>(va)];
        for (const int id : list) {
            if (id == vb) return;
        }
        list.push_back(vb);
    }

    std::vector<std::vector<int>> lists_;
    bool isDirected_;
    int edges_ = 0;
};

// A fault found: the fuzzer reports the input that led here.
inline void require(bool holds) {
    if (!holds) __builtin_trap();
}
