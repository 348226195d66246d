#pragma once

/// \file
/// varnel::SearchKind, depth-first or breadth-first.

namespace varnel {

/// Which of the two searches a Paths runs.
enum class SearchKind { depthFirst, breadthFirst };

}  // namespace varnel
