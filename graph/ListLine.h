#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <iostream>

#include "graph/Node.h"

// Collects the text of one list line locally and hands it to std::cout in
// large pieces: a listing would otherwise cost two stream calls per id.
class ListLine {
public:
    ListLine() = default;
    ListLine(const ListLine&) = delete;
    ListLine& operator=(const ListLine&) = delete;

    // "i-> ", the head of vertex i's line in the listing.
    void addVertex(int vid) {
        addInteger(vid);
        addText("-> ");
    }
    // Every id of the list, each followed by a comma and a space, the last one too.
    void addList(const Node* cell) {
        for (; cell != nullptr; cell = cell->next) {
            addInteger(cell->id);
            addText(", ");
        }
    }
    // A flushed line end.
    void end() {
        addText("\n");
        handOver();
        flush();
    }

private:
    // The longest piece added at once: an int and three characters of text.
    static constexpr std::size_t pieceRoom = 16;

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
    void flush() {
        if (std::cout.good() && std::cout.rdbuf()->pubsync() == -1) {
            std::cout.setstate(std::ios::badbit);
        }
    }
    void addInteger(int value) {
        makeRoom();
        used_ = static_cast<std::size_t>(
            std::to_chars(text_ + used_, text_ + sizeof text_, value).ptr - text_);
    }
    template <std::size_t size>
    void addText(const char (&text)[size]) {
        makeRoom();
        std::memcpy(text_ + used_, text, size - 1);
        used_ += size - 1;
    }

    char text_[1024];
    std::size_t used_ = 0;
};
