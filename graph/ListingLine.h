#pragma once

#include "graph/Node.h"

namespace varnel::detail {

// The listing's opening line, without its line end: Graph::printAdj and the
// console's kept listing write the same listing.
inline constexpr char listingHeading[] =
    "\nAdjacencies: All Vertices and their respective adj lists:";

// One line of the listing, without its line end: the vertex (an int, or a
// counter kept as text), then every id of the list from first.
template <typename Line, typename Vertex>
void addListingLine(Line& line, const Vertex& vertex, const Node* first) {
    line.add(vertex);
    line.add("-> ");
    line.addList(first);
}

}  // namespace varnel::detail
