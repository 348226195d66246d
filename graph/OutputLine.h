#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <iostream>

#include "graph/DecimalCounter.h"
#include "graph/Node.h"

namespace varnel::detail {

// Collects text locally and hands it to a stream in large pieces: listings,
// traces and drawings would otherwise cost a stream call, with all its
// checks, for every number. Target says which stream, and gives its state,
// its buffer and its failure: std::cout for the listings and traces
// (OutputLine), or one given at run time (ToStream).
template <typename Target>
class BasicOutputLine : private Target {
public:
    explicit BasicOutputLine(Target target = Target()) : Target(target) {}
    BasicOutputLine(const BasicOutputLine&) = delete;
    BasicOutputLine& operator=(const BasicOutputLine&) = delete;

    void add(int value) {
        makeRoom();
        used_ = static_cast<std::size_t>(
            std::to_chars(text_ + used_, text_ + sizeof text_, value).ptr - text_);
    }
    // A space, then value.
    void addSpaced(int value) {
        makeRoom();
        text_[used_++] = ' ';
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
    // The count's digits, copied as one block.
    void add(const DecimalCounter& count) {
        static_assert(DecimalCounter::room <= pieceRoom, "a count longer than pieceRoom");
        makeRoom();
        std::memcpy(text_ + used_, count.text(), DecimalCounter::room);
        used_ += count.size();
    }
    // Every id of the list, each followed by a comma and a space, the last one too.
    void addList(const Node* cell) {
        for (; cell != nullptr; cell = cell->next) {
            makeRoom();
            char* const end = writeId(text_ + used_, cell->id);
            end[0] = ',';
            end[1] = ' ';
            used_ = static_cast<std::size_t>(end + 2 - text_);
        }
    }
    // A flushed line end.
    void end() {
        add("\n");
        handOver();
        if (this->good() && this->buffer()->pubsync() == -1) this->fail();
    }
    // Straight to the stream's buffer, with no flush: the stream's own checks
    // on every write and flush cost more than formatting the text.
    void handOver() {
        const auto size = static_cast<std::streamsize>(used_);
        used_ = 0;
        if (this->good() && this->buffer()->sputn(text_, size) != size) this->fail();
    }

private:
    // The longest piece added at once: an int, or a short text.
    static constexpr std::size_t pieceRoom = 48;

    // A vertex id's digits at out, giving their end. Ids are never negative,
    // and most have three digits or fewer: those are written from a table of
    // digit pairs, with none of to_chars' counting and checks (listings are
    // mostly ids, so a third of a session's instructions went there).
    static char* writeId(char* out, int id) {
        static constexpr char pairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        const auto value = static_cast<std::size_t>(id);
        if (value < 10) {
            out[0] = static_cast<char>('0' + value);
            return out + 1;
        }
        if (value < 100) {
            std::memcpy(out, pairs + 2 * value, 2);
            return out + 2;
        }
        if (value < 1000) {
            out[0] = static_cast<char>('0' + value / 100);
            std::memcpy(out + 1, pairs + 2 * (value % 100), 2);
            return out + 3;
        }
        return std::to_chars(out, out + pieceRoom, id).ptr;
    }

    void makeRoom() {
        if (used_ + pieceRoom > sizeof text_) handOver();
    }

    char text_[1024];
    std::size_t used_ = 0;
};

// std::cout itself: named directly, not through a reference, its type is
// known to the compiler, which then reaches its state without a lookup.
struct ToStandardOutput {
    static bool good() { return std::cout.good(); }
    static std::streambuf* buffer() { return std::cout.rdbuf(); }
    static void fail() { std::cout.setstate(std::ios::badbit); }
};

// A stream given when the line is made.
class ToStream {
public:
    explicit ToStream(std::ostream& out) : out_(&out) {}
    bool good() const { return out_->good(); }
    std::streambuf* buffer() const { return out_->rdbuf(); }
    void fail() const { out_->setstate(std::ios::badbit); }

private:
    std::ostream* out_;
};

using OutputLine = BasicOutputLine<ToStandardOutput>;

}  // namespace varnel::detail
