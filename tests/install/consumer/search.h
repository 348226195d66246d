#pragma once

// Searches a small graph breadth-first through Varnel's library and prints,
// after the search's own trace, each vertex's predecessor and distance, then
// draws it.
void searchSmallGraph();

// Builds and searches a graph with the calls that write nothing, following
// the search with an observer, and prints what they answered.
void searchQuietly();
