// Builds a graph from arbitrary bytes three ways: through the edge-array
// constructor, pair by pair through addEdge, and as a plain model (a vector
// per list, searched from the front). Then adds more pairs to all three, and
// requires the same writes, counts, degrees, lists, traces and answers.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoutCapture.h"
#include "FuzzGraph.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::Graph;
using varnel::Node;
using varnel::Paths;
using varnel::quiet;

namespace {

// Pairs as raw numbers, mapped to ids once the vertex count is known: each
// raw number r becomes r mod (n + 4) - 2, so ids run from -2 to n + 1.
std::vector<unsigned> decodePairs(ByteReader& bytes, std::size_t largestCount) {
    std::vector<unsigned> raw;
    while (!bytes.done() && raw.size() < 2 * largestCount) {
        const unsigned op = bytes.next();
        if (op % 8 == 0) {
            // A hub: many pairs from one source, to random or consecutive
            // targets, long enough to pass the index and the pool's blocks.
            // Random targets come from the first span ids, so that repeats
            // are found in the hub's list however many vertices there are.
            const unsigned source = bytes.next();
            const unsigned count = 32 + 3 * bytes.next();
            const unsigned span = 130 + 4 * bytes.next();
            std::uint32_t state = bytes.next() * 2654435761U + 1;
            const bool consecutive = op % 16 == 8;
            for (unsigned i = 0; i < count; ++i) {
                state = state * 1664525U + 1013904223U;
                raw.push_back(source);
                raw.push_back(consecutive ? i : (state >> 16) % span);
            }
        } else if ((op % 8 == 1 || op % 8 == 2) && raw.size() >= 2) {
            // A repeat (1) or the mirror (2) of an earlier pair.
            const std::size_t earlier = 2 * (bytes.next() % (raw.size() / 2));
            const bool mirrored = op % 8 == 2;
            raw.push_back(raw[earlier + (mirrored ? 1 : 0)]);
            raw.push_back(raw[earlier + (mirrored ? 0 : 1)]);
        } else {
            raw.push_back(bytes.next());
            raw.push_back(bytes.next());
        }
    }
    return raw;
}

std::vector<int> idsOf(const std::vector<unsigned>& raw, int n) {
    std::vector<int> ids;
    ids.reserve(raw.size());
    for (const unsigned r : raw) ids.push_back(static_cast<int>(r % (n + 4U)) - 2);
    return ids;
}

std::vector<std::vector<int>> listsOf(const Graph& g) {
    const CoutCapture quiet;
    std::vector<std::vector<int>> lists(static_cast<std::size_t>(g.vertexCount()));
    for (int v = 0; v < g.vertexCount(); ++v) {
        for (const Node* cell = g.getAdjVertices(v); cell != nullptr; cell = cell->next) {
            lists[static_cast<std::size_t>(v)].push_back(cell->id);
        }
    }
    return lists;
}

void requireMatches(const Graph& g, const Model& model) {
    require(g.edgeCount() == model.edgeCount());
    require(listsOf(g) == model.lists());
    const CoutCapture quiet;
    for (int v = 0; v < g.vertexCount(); ++v) {
        require(g.degree(v) == static_cast<int>(model.lists()[static_cast<std::size_t>(v)].size()));
    }
}

// What a search from root writes and answers, out of range queries too.
std::string searched(const Graph& g, int root, bool breadthFirst) {
    CoutCapture capture;
    std::string answers;
    try {
        const Paths p(&g, root, breadthFirst);
        for (int v = -2; v <= g.vertexCount() + 1; ++v) {
            answers += std::to_string(p.hasPathTo(v)) + ' ' + std::to_string(p.getFromVertex(v)) +
                       ' ' + std::to_string(p.getDistanceTo(v)) + '\n';
        }
    } catch (const std::invalid_argument&) {
        answers = "refused root\n";
    }
    return capture.take() + answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader bytes(data, size);
    const unsigned countMode = bytes.next() % 4;
    const unsigned countByte = bytes.next();
    const bool isDirected = bytes.next() % 2 == 0;
    const unsigned rootByte = bytes.next();
    const std::size_t moreCount = bytes.next() % 64;
    std::vector<unsigned> rawMore = decodePairs(bytes, moreCount);
    const std::vector<unsigned> rawFirst = decodePairs(bytes, 3000);

    // Small; large enough for lists past the index, kept as a bitmap (1) or
    // as a table (3); or close to where the edge-array constructor turns to
    // adding pairs one by one.
    const auto firstCount = static_cast<int>(rawFirst.size() / 2);
    int n = static_cast<int>(countByte % 48);
    if (countMode == 1) n = 100 + 2 * static_cast<int>(countByte);
    if (countMode == 3) n = 8200 + 50 * static_cast<int>(countByte);
    if (countMode == 2) {
        n = std::max(0, (isDirected ? 2 : 4) * firstCount + static_cast<int>(countByte % 17) - 8);
    }
    const std::vector<int> first = idsOf(rawFirst, n);
    const std::vector<int> more = idsOf(rawMore, n);
    const int root = static_cast<int>(rootByte % (static_cast<unsigned>(n) + 4U)) - 2;

    CoutCapture capture;
    Graph laidOut(n, firstCount, first.data(), isDirected);
    const std::string laidOutWrote = capture.take();
    Graph pairByPair(n, isDirected);
    Model model(n, isDirected);
    for (std::size_t i = 0; i < first.size(); i += 2) {
        pairByPair.addEdge(first[i], first[i + 1]);
        model.addEdge(first[i], first[i + 1]);
    }
    require(laidOutWrote == capture.take());
    requireMatches(laidOut, model);
    requireMatches(pairByPair, model);

    for (std::size_t i = 0; i < more.size(); i += 2) {
        laidOut.addEdge(more[i], more[i + 1]);
        const std::string laidOutAdded = capture.take();
        pairByPair.addEdge(more[i], more[i + 1]);
        require(laidOutAdded == capture.take());
        model.addEdge(more[i], more[i + 1]);
    }
    requireMatches(laidOut, model);
    requireMatches(pairByPair, model);

    for (const bool breadthFirst : {false, true}) {
        require(searched(laidOut, root, breadthFirst) == searched(pairByPair, root, breadthFirst));
    }
    return 0;
}
