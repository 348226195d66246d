#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iostream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "console/KeptListing.h"
#include "graph/Graph.h"

using varnel::EdgeOutcome;
using varnel::Graph;

namespace {

// Keeps every flushed piece apart; from the failAt-th flush on, each write
// and flush fails.
class FlushedPieces : public std::streambuf {
public:
    explicit FlushedPieces(std::size_t failAt) : failAt_(failAt) {}
    const std::vector<std::string>& pieces() const { return pieces_; }

protected:
    int_type overflow(int_type ch) override {
        if (failing() || traits_type::eq_int_type(ch, traits_type::eof())) {
            return traits_type::eof();
        }
        pending_.push_back(traits_type::to_char_type(ch));
        return ch;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        if (failing()) return 0;
        pending_.append(text, static_cast<std::size_t>(count));
        return count;
    }
    int sync() override {
        if (failing()) return -1;
        pieces_.push_back(std::move(pending_));
        pending_.clear();
        return 0;
    }

private:
    bool failing() const { return pieces_.size() >= failAt_; }

    std::size_t failAt_;
    std::string pending_;
    std::vector<std::string> pieces_;
};

// The pieces write flushes to std::cout, and whether the stream stayed good.
std::pair<std::vector<std::string>, bool> flushedBy(const std::function<void()>& write,
                                                    std::size_t failAt) {
    FlushedPieces out(failAt);
    std::streambuf* const previous = std::cout.rdbuf(&out);
    write();
    const bool good = std::cout.good();
    std::cout.rdbuf(previous);
    std::cout.clear();
    return {out.pieces(), good};
}

constexpr std::size_t neverFails = std::string::npos;

struct ListingCase {
    const char* name;
    bool directed;
    int vertices;
    std::vector<std::pair<int, int>> pairs;
};

// Added, refused (a repeat, a self-loop, out of range) and, undirected, a
// pair whose second vertex's list changes too; ids of one to three digits.
const std::vector<ListingCase> listingCases = {
    {"directed", true, 12, {{0, 1}, {0, 1}, {3, 3}, {11, 10}, {0, 11}, {5, 12}, {10, 0}, {0, 2}}},
    {"undirected", false, 12, {{0, 1}, {1, 0}, {2, 9}, {9, 11}, {4, 4}, {11, 2}, {-1, 3}}},
    {"wide ids", true, 120, {{119, 0}, {0, 119}, {99, 100}, {99, 9}, {7, 110}, {99, 101}}},
    {"no vertices", true, 0, {{0, 1}}},
};

// After every pair, the kept listing writes what printAdj writes, in the same
// pieces: with room for all its text, with room for part of it (let go
// after some pairs, or at once), and whatever the stream's room.
TEST(KeptListing, WritesWhatPrintAdjWritesAfterEveryPair) {
    for (const ListingCase& c : listingCases) {
        for (const std::size_t room :
             {KeptListing::defaultRoom, std::size_t{120}, std::size_t{0}}) {
            Graph g(varnel::quiet, c.vertices, c.directed);
            KeptListing listing(g, room);
            for (std::size_t i = 0; i < c.pairs.size(); ++i) {
                const int va = c.pairs[i].first;
                const int vb = c.pairs[i].second;
                const EdgeOutcome outcome = g.insertEdge(va, vb);
                const std::size_t failAt = i % 3 == 2 ? i : neverFails;
                const auto kept = flushedBy([&] { listing.writeAfter(va, vb, outcome); }, failAt);
                const auto printed = flushedBy([&] { g.printAdj(); }, failAt);
                EXPECT_EQ(kept, printed)
                    << c.name << ", room " << room << ", after pair " << va << " " << vb;
            }
        }
    }
}

}  // namespace
