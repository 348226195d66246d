#pragma once

/// Which of the two searches a Paths runs.
enum class SearchKind { depthFirst, breadthFirst };
