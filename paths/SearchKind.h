#pragma once

namespace varnel {

/// Which of the two searches a Paths runs.
enum class SearchKind { depthFirst, breadthFirst };

}  // namespace varnel
