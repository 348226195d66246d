// A program outside the project that uses Varnel's library, as a user would:
// linked in directly, or through a shared library of the user's.

#include "search.h"

int main() {
    searchSmallGraph();
    searchQuietly();
    return 0;
}
