#pragma once

/// \file
/// varnel::SearchControl, what an observer's call returns to stop a search.

namespace varnel {

/// What an observer's call may return to steer the search: a call that
/// returns void lets it go on; one that returns SearchControl::stop ends it
/// at that step (see SearchObserver.h).
enum class SearchControl {
    /// Go on searching.
    proceed,
    /// End the search now; Paths::stopped() then answers true.
    stop,
};

}  // namespace varnel
