#pragma once

#include <cstddef>
#include <string>

#include "graph/EdgeOutcome.h"

namespace varnel {
class Graph;
}

// The listing the dialogue writes after every pair, its text kept from one
// pair to the next, so that a pair formats again only the lists it changed
// where Graph::printAdj formats every list: the same bytes, in the same
// writes, a line each. Past room bytes, or with no memory for them, the
// text is let go and each listing is printAdj's.
class KeptListing {
public:
    // Room for about three million lines of short lists.
    static constexpr std::size_t defaultRoom = std::size_t{64} << 20;

    // The listing of g, which must outlive it; nothing is kept before the
    // first write.
    explicit KeptListing(const varnel::Graph& g, std::size_t room = defaultRoom);

    // Writes g's listing, once the pair va, vb has been handed to g and
    // ended as outcome.
    void writeAfter(int va, int vb, varnel::EdgeOutcome outcome);

private:
    enum class State { notKeptYet, kept, letGo };

    void keepAll();
    void refresh(int v);
    std::size_t lineStart(int v) const;
    void letGo();
    void writeKept() const;

    const varnel::Graph& g_;
    std::size_t room_;
    State state_ = State::notKeptYet;
    // Every line, each with its line end.
    std::string text_;
};
