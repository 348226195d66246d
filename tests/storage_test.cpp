// The graph's storage when memory runs out, and the memory it holds. This
// program replaces operator new, so that a test can make the k-th allocation
// fail and count the bytes that allocations hold.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <new>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "console/OutputBuffer.h"
#include "graph/Graph.h"
#include "graph/VertexNames.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Node;
using varnel::Paths;
using varnel::quiet;
using varnel::SearchKind;
using varnel::SearchObserver;
using varnel::detail::CellPool;
using varnel::detail::SaturatingCount;

namespace {

constexpr std::size_t never = std::numeric_limits<std::size_t>::max();
// How many allocations may still succeed; never: all of them.
std::size_t allocationsLeft = never;
std::size_t bytesHeld = 0;
std::size_t peakBytesHeld = 0;
std::size_t allocationsMade = 0;

void* allocate(std::size_t size) {
    if (allocationsLeft == 0) throw std::bad_alloc();
    if (allocationsLeft != never) --allocationsLeft;
    ++allocationsMade;
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) throw std::bad_alloc();
    bytesHeld += malloc_usable_size(memory);
    peakBytesHeld = std::max(peakBytesHeld, bytesHeld);
    return memory;
}

void release(void* memory) noexcept {
    if (memory == nullptr) return;
    bytesHeld -= malloc_usable_size(memory);
    std::free(memory);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { release(memory); }
void operator delete[](void* memory) noexcept { release(memory); }
void operator delete(void* memory, std::size_t) noexcept { release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { release(memory); }

namespace {

// Keeps what std::cout is given in a buffer of fixed size, taken from malloc
// and not from operator new: writing allocates nothing, so a failure made for
// the graph cannot strike the capture, and the capture is not counted.
class FixedCapture : public std::streambuf {
public:
    FixedCapture()
        : text_(static_cast<char*>(std::malloc(room))), previous_(std::cout.rdbuf(this)) {
        setp(text_, text_ + room);
    }
    ~FixedCapture() override {
        std::cout.rdbuf(previous_);
        std::free(text_);
    }
    FixedCapture(const FixedCapture&) = delete;
    FixedCapture& operator=(const FixedCapture&) = delete;

    // What was written since the last take; forgets it.
    std::string take() {
        std::string text(pbase(), pptr());
        setp(text_, text_ + room);
        return text;
    }

private:
    // Pages are touched only as they are written.
    static constexpr std::size_t room = std::size_t{64} << 20;

    char* text_;
    std::streambuf* previous_;
};

// Lists and the edge count: what a failed call must leave as it was.
std::string stateOf(const Graph& g) {
    const std::size_t left = allocationsLeft;
    allocationsLeft = never;
    std::string state = "edges " + std::to_string(g.edgeCount()) + '\n';
    FixedCapture quiet;
    for (int v = 0; v < g.vertexCount(); ++v) {
        if (g.degree(v) == 0) continue;
        state += std::to_string(v) + ':';
        for (const Node* cell = g.getAdjVertices(v); cell != nullptr; cell = cell->next) {
            state += ' ' + std::to_string(cell->id);
        }
        state += '\n';
    }
    allocationsLeft = left;
    return state;
}

// A small graph that still reaches every path of the storage: a hub long
// enough for an index, past the first cell block, with repeats and mirrors in
// it, short lists, a self-loop and an id out of range. Over a few hundred
// vertices the hub's index is a bitmap; over many, a table that grows.
std::vector<int> hubGraphPairs(int vertexCount) {
    std::vector<int> edges;
    for (int i = 1; i < 260; ++i) edges.insert(edges.end(), {0, (i * 37) % vertexCount});
    for (int i = 0; i < 30; ++i) edges.insert(edges.end(), {i % 7 + 1, (i * 11) % 13});
    edges.insert(edges.end(), {0, 37, 37, 0, 5, 5, 3, 250, 0, 74, 9, 0});
    return edges;
}

struct Build {
    const char* name;
    bool isDirected;
    int vertexCount;
};

// A case of the tables here prints as its name in GoogleTest's messages.
void PrintTo(const Build& c, std::ostream* out) { *out << c.name; }

class AllocationFailure : public ::testing::TestWithParam<Build> {};

// For every k, the k-th allocation of a pair-by-pair build fails: the call
// that raised std::bad_alloc leaves the lists and count as they were, and the
// build, taken up again, then writes and holds what a build without the
// failure does.
TEST_P(AllocationFailure, PairByPairLeavesTheGraphAsItWas) {
    const int n = GetParam().vertexCount;
    const std::vector<int> edges = hubGraphPairs(n);
    FixedCapture capture;
    Graph reference(n, GetParam().isDirected);
    for (std::size_t i = 0; i < edges.size(); i += 2) reference.addEdge(edges[i], edges[i + 1]);
    const std::string referenceWrote = capture.take();

    bool failed = true;
    for (std::size_t k = 0; failed; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " fails");
        const std::size_t heldBefore = bytesHeld;
        {
            Graph g(n, GetParam().isDirected);
            failed = false;
            allocationsLeft = k;
            for (std::size_t i = 0; i < edges.size(); i += 2) {
                const std::string before = failed ? "" : stateOf(g);
                try {
                    g.addEdge(edges[i], edges[i + 1]);
                } catch (const std::bad_alloc&) {
                    allocationsLeft = never;
                    failed = true;
                    ASSERT_EQ(stateOf(g), before) << "pair " << i / 2;
                    capture.take();
                    g.addEdge(edges[i], edges[i + 1]);
                }
            }
            allocationsLeft = never;
            const std::string wrote = capture.take();
            if (failed) {
                // The writes from the retried pair on end the reference's.
                ASSERT_LE(wrote.size(), referenceWrote.size());
                ASSERT_EQ(referenceWrote.substr(referenceWrote.size() - wrote.size()), wrote);
            }
            ASSERT_EQ(stateOf(g), stateOf(reference));
        }
        ASSERT_EQ(bytesHeld, heldBefore) << "leaked";
    }
}

// For every k, the k-th allocation of the edge-array constructor fails:
// nothing is left held.
TEST_P(AllocationFailure, EdgeArrayConstructorLeaksNothing) {
    const int n = GetParam().vertexCount;
    const std::vector<int> edges = hubGraphPairs(n);
    const int pairCount = static_cast<int>(edges.size() / 2);
    FixedCapture capture;
    const Graph reference(n, pairCount, edges.data(), GetParam().isDirected);
    const std::string referenceState = stateOf(reference);
    capture.take();

    for (std::size_t k = 0;; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " fails");
        const std::size_t heldBefore = bytesHeld;
        allocationsLeft = k;
        try {
            const Graph g(n, pairCount, edges.data(), GetParam().isDirected);
            allocationsLeft = never;
            ASSERT_EQ(stateOf(g), referenceState);
            break;
        } catch (const std::bad_alloc&) {
            allocationsLeft = never;
        }
        ASSERT_EQ(bytesHeld, heldBefore) << "leaked";
    }
}

INSTANTIATE_TEST_SUITE_P(Storage, AllocationFailure,
                         ::testing::Values(Build{"directed", true, 200},
                                           Build{"undirected", false, 200},
                                           Build{"directed_wide", true, 20000},
                                           Build{"undirected_wide", false, 20000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Edge arrays that once held memory out of proportion to what they keep.
struct EdgeArrayCase {
    const char* name;
    int vertexCount;
    std::vector<int> edges;
    int pairCount;  // may differ from edges.size() / 2
    bool isDirected;
    std::size_t mostBytesHeld;  // after the build, by new: cells, index, pool
    std::size_t mostPeakBytes;  // during it, scratch included
};

std::vector<int> copiesOf(int va, int vb, int count) {
    std::vector<int> edges;
    for (int i = 0; i < count; ++i) edges.insert(edges.end(), {va, vb});
    return edges;
}

// Self-loops and ids out of range, no pair accepted.
std::vector<int> refusedPairs(int vertexCount, int count) {
    std::vector<int> edges;
    for (int i = 0; i < count; ++i) {
        edges.insert(edges.end(), {i % vertexCount, i % 2 == 0 ? i % vertexCount : -1});
    }
    return edges;
}

// Vertex v to v + 1 and v + 2, around the end.
std::vector<int> twoPerVertex(int vertexCount) {
    std::vector<int> edges;
    for (int v = 0; v < vertexCount; ++v) {
        edges.insert(edges.end(), {v, (v + 1) % vertexCount, v, (v + 2) % vertexCount});
    }
    return edges;
}

void PrintTo(const EdgeArrayCase& c, std::ostream* out) { *out << c.name; }

class EdgeArrayMemory : public ::testing::TestWithParam<EdgeArrayCase> {};

TEST_P(EdgeArrayMemory, HoldsWhatItKeepsAndBuildsWhatPairByPairBuilds) {
    const EdgeArrayCase& c = GetParam();
    FixedCapture capture;
    Graph pairByPair(c.vertexCount, c.isDirected);
    for (int i = 0; i < c.pairCount; ++i) pairByPair.addEdge(c.edges[2 * i], c.edges[2 * i + 1]);
    const std::string pairByPairWrote = capture.take();

    const std::size_t heldBefore = bytesHeld;
    peakBytesHeld = bytesHeld;
    const Graph laidOut(c.vertexCount, c.pairCount, c.edges.data(), c.isDirected);
    EXPECT_LE(bytesHeld - heldBefore, c.mostBytesHeld);
    EXPECT_LE(peakBytesHeld - heldBefore, c.mostPeakBytes);
    EXPECT_EQ(capture.take(), pairByPairWrote);
    EXPECT_EQ(stateOf(laidOut), stateOf(pairByPair));
}

INSTANTIATE_TEST_SUITE_P(
    Storage, EdgeArrayMemory,
    ::testing::Values(
        // A negative count is no pairs; the array is not read past its end.
        EdgeArrayCase{"count_minus_1_directed", 4, {0, 1, 1, 2}, -1, true, 0, 0},
        EdgeArrayCase{"count_minus_1_undirected", 4, {0, 1, 1, 2}, -1, false, 0, 0},
        EdgeArrayCase{"count_0_directed", 4, {0, 1}, 0, true, 0, 0},
        EdgeArrayCase{"count_0_undirected", 4, {0, 1}, 0, false, 0, 0},
        // One cell kept, or two: one block of the pool.
        EdgeArrayCase{"only_repeats_directed", 2, copiesOf(0, 1, 100000), 100000, true, 2048,
                      never},
        EdgeArrayCase{"only_repeats_undirected", 2, copiesOf(1, 0, 100000), 100000, false, 2048,
                      never},
        // 2 pairs from each of 100,000 vertices: 1.6 MB of cells beside its
        // first ones. While they are placed, the layout holds its ids and
        // where each list ends (1.6 MB), but no longer the pair each id
        // came from (0.8 MB).
        EdgeArrayCase{"two_per_vertex", 100000, twoPerVertex(100000), 200000, true, 1700000,
                      3400000},
        // Refused pairs take no scratch: 200,000 vertices would take 2.4 MB.
        EdgeArrayCase{"only_refused", 200000, refusedPairs(200000, 100000), 100000, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Graphs larger than the others here, laid out by the edge-array constructor
// and then grown through addEdge, whose growth must hold memory in
// proportion to the cells it keeps.
struct GrowthCase {
    const char* name;
    int vertexCount;
    std::vector<int> laidOut;
    std::vector<int> added;
    std::size_t mostBytesHeld;
};

// Lists 0 .. lists-1, each given cells ids from lists up, starting at first.
std::vector<int> shortLists(int lists, int first, int cells) {
    std::vector<int> edges;
    for (int v = 0; v < lists; ++v) {
        for (int i = first; i < first + cells; ++i) edges.insert(edges.end(), {v, lists + i});
    }
    return edges;
}

std::vector<int> star(int leaves) {
    std::vector<int> edges;
    for (int leaf = 1; leaf <= leaves; ++leaf) edges.insert(edges.end(), {0, leaf});
    return edges;
}

void PrintTo(const GrowthCase& c, std::ostream* out) { *out << c.name; }

class GrowthMemory : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(GrowthMemory, HoldsMemoryInProportionToItsCells) {
    const GrowthCase& c = GetParam();
    FixedCapture quiet;
    const std::size_t heldBefore = bytesHeld;
    Graph g(c.vertexCount, static_cast<int>(c.laidOut.size() / 2), c.laidOut.data(), true);
    for (std::size_t i = 0; i < c.added.size(); i += 2) g.addEdge(c.added[i], c.added[i + 1]);
    EXPECT_LE(bytesHeld - heldBefore, c.mostBytesHeld);
}

constexpr std::size_t cellBytes = sizeof(Node);
// The pool's largest block, which may stand mostly unused at the end.
constexpr std::size_t largestBlockBytes = cellBytes << 16;

INSTANTIATE_TEST_SUITE_P(
    Storage, GrowthMemory,
    ::testing::Values(
        // 1,000 lists laid out with 2 cells each, then grown to 122: a grown
        // list has at most as many unused cells as used ones.
        GrowthCase{"laid_out_then_grown", 2000, shortLists(1000, 0, 2), shortLists(1000, 2, 120),
                   1000 * 128 * cellBytes + largestBlockBytes},
        // A list past 2^18 cells: its runs stop growing at 2^16 cells. Beyond
        // its cells and one run's spare, it holds its bitmap and the pool's
        // first small blocks.
        GrowthCase{
            "long_list", 262146, {}, star(262145), (262145 + (1 << 16)) * cellBytes + (128 << 10)},
        // 20 lists of 3,500 cells: past 128 cells a list grows by half its
        // length at a time, so at most a third of its cells stand unused.
        GrowthCase{"long_lists_grown_by_half",
                   3520,
                   {},
                   shortLists(20, 0, 3500),
                   20 * 3500 * 3 / 2 * cellBytes + largestBlockBytes},
        // 100 lists of 200 cells over 50,000,000 vertices: each indexes its
        // ids in a table of 512 slots, where a bitmap would take 6 MB.
        GrowthCase{"long_lists_of_very_many_vertices",
                   50000000,
                   {},
                   shortLists(100, 0, 200),
                   100 * (256 * cellBytes + 2 * 512 * sizeof(int)) + largestBlockBytes},
        // 200,000 lists of 4 cells, their first in the heads and the others
        // in a run of 3 from the pool, which they fill: the pool's blocks
        // stop growing at the largest.
        GrowthCase{"many_short_lists",
                   400000,
                   {},
                   shortLists(200000, 0, 4),
                   200000 * 3 * cellBytes + 2 * largestBlockBytes}),
    [](const auto& info) { return std::string(info.param.name); });

// A block that cannot be had leaves the pool as it was: the blocks after it
// keep growing, so runs taken one after another still lie side by side.
TEST(Storage, FailedBlockLeavesThePoolAsItWas) {
    // A new block takes two allocations: the block, and room in the pool's list.
    for (const std::size_t k : {0, 1}) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " fails");
        CellPool pool;
        pool.takeRun(64);  // fills the first block
        allocationsLeft = k;
        EXPECT_THROW(pool.takeRun(1), std::bad_alloc);
        allocationsLeft = never;
        const Node* first = pool.takeRun(1);
        const Node* second = pool.takeRun(1);
        EXPECT_EQ(second, first + 1);
    }
}

// A pool moved from, by construction or by assignment, is left empty: its
// next run comes from a first block of its own.
TEST(Storage, MovedFromPoolStartsAgainWithABlockOfItsOwn) {
    CellPool constructedFrom;
    constructedFrom.takeRun(10);
    const CellPool constructed(std::move(constructedFrom));
    CellPool assignedFrom;
    assignedFrom.takeRun(10);
    CellPool assigned;
    assigned = std::move(assignedFrom);
    // NOLINTBEGIN(bugprone-use-after-move): what a moved-from pool allows.
    for (CellPool* moved : {&constructedFrom, &assignedFrom}) {
        const std::size_t allocationsBefore = allocationsMade;
        const Node* first = moved->takeRun(1);
        const std::size_t allocations = allocationsMade - allocationsBefore;
        EXPECT_EQ(allocations, 2U);
        EXPECT_EQ(moved->takeRun(1), first + 1);
    }
    // NOLINTEND(bugprone-use-after-move)
}

// Runs taken from a pool one after another: the first block serves a small
// graph alone, and blocks double up to the largest, so that a large graph
// costs few allocations and no more than a block's spare.
struct PoolCase {
    const char* name;
    std::size_t runCells;
    std::size_t runs;
    std::size_t mostAllocations;
    std::size_t mostBytesHeld;
};

void PrintTo(const PoolCase& c, std::ostream* out) { *out << c.name; }

class PoolBlocks : public ::testing::TestWithParam<PoolCase> {};

TEST_P(PoolBlocks, FewBlocksAndLittleSpare) {
    const PoolCase& c = GetParam();
    const std::size_t heldBefore = bytesHeld;
    const std::size_t allocationsBefore = allocationsMade;
    CellPool pool;
    for (std::size_t i = 0; i < c.runs; ++i) pool.takeRun(c.runCells);
    EXPECT_LE(allocationsMade - allocationsBefore, c.mostAllocations);
    EXPECT_LE(bytesHeld - heldBefore, c.mostBytesHeld);
}

// Each block takes two allocations: its cells, and room in the pool's list
// of blocks, which holds no more than this.
constexpr std::size_t listBytes = 1024;

INSTANTIATE_TEST_SUITE_P(Storage, PoolBlocks,
                         ::testing::Values(
                             // Two runs that fill the first block of 64 cells exactly.
                             PoolCase{"fill_the_first_block", 32, 2, 2, 64 * cellBytes + listBytes},
                             // 1,000,000 single cells: 11 blocks from 64 to 65,536 cells, then 14
                             // of the largest.
                             PoolCase{"a_million_cells", 1, 1000000, 2 * 25,
                                      1000000 * cellBytes + largestBlockBytes + listBytes}),
                         [](const auto& info) { return std::string(info.param.name); });

// A line longer than the output buffer grows it; where it cannot grow, what
// the buffer holds leaves first, and the line goes on behind it. If that
// write fails, the line stops there and the failure is kept.
TEST(Storage, OutputBufferThatCannotGrowWritesWhatItHoldsFirst) {
    const std::string line(100000, 'x');
    {
        std::FILE* const file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        {
            OutputBuffer buffer(fileno(file));
            allocationsLeft = 0;
            const std::streamsize taken = buffer.sputn(line.data(), 100000);
            allocationsLeft = never;
            EXPECT_EQ(taken, 100000);
            EXPECT_EQ(buffer.pubsync(), 0);
            EXPECT_EQ(buffer.error(), 0);
        }
        std::rewind(file);
        std::string written(200000, '\0');
        written.resize(std::fread(&written[0], 1, written.size(), file));
        EXPECT_EQ(written, line);
        std::fclose(file);
    }
    {
        const int full = open("/dev/full", O_WRONLY);
        ASSERT_GE(full, 0);
        OutputBuffer buffer(full);
        allocationsLeft = 0;
        const std::streamsize taken = buffer.sputn(line.data(), 100000);
        allocationsLeft = never;
        EXPECT_LT(taken, 100000);
        EXPECT_NE(buffer.error(), 0);
        close(full);
    }
}

TEST(Storage, EdgeCountStopsAtTheLargestInt) {
    constexpr int largest = std::numeric_limits<int>::max();
    const struct {
        int start;
        int afterOne;
    } cases[] = {{0, 1}, {largest - 1, largest}, {largest, largest}};
    for (const auto& c : cases) {
        SaturatingCount count(c.start);
        count.countOne();
        EXPECT_EQ(count.value(), c.afterOne) << "from " << c.start;
    }
}

// A search holds its arrays and no more for an observer of edge kinds: the
// mark it keeps for each vertex tells the kinds apart too.
TEST(Storage, EdgeKindsTakeNoMemoryBeyondTheSearchs) {
    Graph g(quiet, 3, true);
    for (const auto& [va, vb] : {std::pair{0, 1}, {1, 2}, {2, 0}}) g.insertEdge(va, vb);
    struct TreeEdges : SearchObserver {
        int heard = 0;
        void treeEdge(int /*va*/, int /*vb*/) { ++heard; }
    };
    struct BlackTargets : SearchObserver {
        int heard = 0;
        void blackTargetEdge(int /*va*/, int /*vb*/) { ++heard; }
    };
    struct BackEdges : SearchObserver {
        int heard = 0;
        void backEdge(int /*va*/, int /*vb*/) { ++heard; }
    };
    const auto allocations = [&g](SearchKind kind, auto&& observer) {
        const std::size_t before = allocationsMade;
        const Paths found(g, 0, kind, observer);
        return allocationsMade - before;
    };
    for (const SearchKind kind : {SearchKind::breadthFirst, SearchKind::depthFirst}) {
        const std::size_t plain = allocations(kind, SearchObserver());
        EXPECT_EQ(allocations(kind, TreeEdges()), plain);
        EXPECT_EQ(allocations(kind, BlackTargets()), plain);
        EXPECT_EQ(allocations(kind, BackEdges()), plain);
    }
}

// A name whose id cannot be stored, at whichever allocation memory runs out,
// leaves neither it nor its id behind: the next name still gets the next id.
TEST(Storage, ANameThatCannotBeStoredLeavesTheNamesAsTheyWere) {
    varnel::VertexNames names;
    names.idOf("home");
    names.idOf("shop");
    const std::string name = "a name too long to be held inside the string itself";
    int failures = 0;
    for (std::size_t left = 0;; ++left) {
        allocationsLeft = left;
        try {
            const int id = names.idOf(name);
            allocationsLeft = never;
            EXPECT_EQ(id, 2);
            break;
        } catch (const std::bad_alloc&) {
            allocationsLeft = never;
            ++failures;
            EXPECT_EQ(names.size(), 2) << left;
            EXPECT_EQ(names.find(name), -1) << left;
        }
    }
    // Both the list of names and the map of ids allocate.
    EXPECT_GE(failures, 3);
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(names.nameOf(2), name);
    EXPECT_EQ(names.idOf("park"), 3);
    EXPECT_EQ(names.nameOf(3), "park");
    EXPECT_EQ(names.idOf(name), 2);
}

}  // namespace
