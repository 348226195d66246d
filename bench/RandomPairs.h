#pragma once

#include <cstddef>
#include <random>
#include <vector>

// pairCount pairs of ids below n, as 2 * pairCount ids, from a fixed seed, so
// that every run and every peer searches the same graph.
inline std::vector<int> randomPairs(int n, int pairCount) {
    std::mt19937 random(42);
    std::uniform_int_distribution<int> id(0, n - 1);
    std::vector<int> edges(2 * static_cast<std::size_t>(pairCount));
    for (int& end : edges) end = id(random);
    return edges;
}
