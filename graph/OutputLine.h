#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <iostream>

#include "graph/Node.h"

// Collects the text of one output line locally and hands it to std::cout in
// large pieces: listings and traces would otherwise cost a stream call, with
// all its checks, for every number.
class OutputLine {
public:
    OutputLine() = default;
    OutputLine(const OutputLine&) = delete;
    OutputLine& operator=(const OutputLine&) = delete;

    void add(int value) {
        makeRoom();
        used_ = static_cast<std::size_t>(
            std::to_chars(text_ + used_, text_ + sizeof text_, value).ptr - text_);
    }
    // Short fixed text; each piece must fit in pieceRoom.
    template <std::size_t size>
    void add(const char (&text)[size]) {
        static_assert(size - 1 <= pieceRoom, "a piece longer than pieceRoom");
        makeRoom();
        std::memcpy(text_ + used_, text, size - 1);
        used_ += size - 1;
    }
    // Every id of the list, each followed by a comma and a space, the last one too.
    void addList(const Node* cell) {
        for (; cell != nullptr; cell = cell->next) {
            add(cell->id);
            add(", ");
        }
    }
    // A flushed line end.
    void end() {
        add("\n");
        handOver();
        if (std::cout.good() && std::cout.rdbuf()->pubsync() == -1) {
            std::cout.setstate(std::ios::badbit);
        }
    }

private:
    // The longest piece added at once: an int, or a short text.
    static constexpr std::size_t pieceRoom = 48;

    void makeRoom() {
        if (used_ + pieceRoom > sizeof text_) handOver();
    }
    // Straight to the stream's buffer: the stream's own checks on every write
    // and flush cost more than formatting the line.
    void handOver() {
        const auto size = static_cast<std::streamsize>(used_);
        used_ = 0;
        if (std::cout.good() && std::cout.rdbuf()->sputn(text_, size) != size) {
            std::cout.setstate(std::ios::badbit);
        }
    }

    char text_[1024];
    std::size_t used_ = 0;
};
