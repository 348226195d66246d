// Compiled as C++20: a list's view is a view and a borrowed range, so that
// the standard range algorithms take it from a temporary and give back an
// iterator, not std::ranges::dangling.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <ranges>
#include <type_traits>

#include "graph/Graph.h"

static_assert(std::ranges::view<varnel::Neighbours>);
static_assert(std::ranges::borrowed_range<varnel::Neighbours>);
static_assert(std::ranges::forward_range<varnel::Neighbours>);
static_assert(std::forward_iterator<varnel::Neighbours::const_iterator>);

int main() {
    varnel::Graph g(varnel::quiet, 5, true);
    for (const int w : {2, 4, 3}) g.insertEdge(0, w);
    const auto found = std::ranges::find(g.neighbours(0), 4);
    static_assert(std::is_same_v<decltype(found), const varnel::Neighbours::const_iterator>);
    const auto count = std::ranges::count_if(g.neighbours(0), [](int w) { return w % 2 == 0; });
    const bool right =
        found != g.neighbours(0).end() && *found == 4 && *std::next(found) == 3 && count == 2;
    if (!right) std::puts("std::ranges found the wrong ids");
    return right ? 0 : 1;
}
