#pragma once

#include <type_traits>
#include <utility>

/// \file
/// varnel::observe, an observer made of functions, each given for a call by name.

namespace varnel {

namespace detail {

// One call of an observer, made by calling a function. The call is a
// template, so that a function that cannot take the ids leaves the call
// out of the class rather than failing inside it: the search's check of
// its observer then names the call.
template <typename Function>
struct OnStartVertex {
    Function startVertexFunction;
    template <typename Id = int>
    auto startVertex(Id root) -> decltype(startVertexFunction(root)) {
        return startVertexFunction(root);
    }
    template <typename Id = int>
    auto startVertex(Id root) const -> decltype(std::as_const(startVertexFunction)(root)) {
        return startVertexFunction(root);
    }
};
template <typename Function>
struct OnDiscoverVertex {
    Function discoverVertexFunction;
    template <typename Id = int>
    auto discoverVertex(Id v, Id from) -> decltype(discoverVertexFunction(v, from)) {
        return discoverVertexFunction(v, from);
    }
    template <typename Id = int>
    auto discoverVertex(Id v, Id from) const
        -> decltype(std::as_const(discoverVertexFunction)(v, from)) {
        return discoverVertexFunction(v, from);
    }
};
template <typename Function>
struct OnExamineVertex {
    Function examineVertexFunction;
    template <typename Id = int>
    auto examineVertex(Id v) -> decltype(examineVertexFunction(v)) {
        return examineVertexFunction(v);
    }
    template <typename Id = int>
    auto examineVertex(Id v) const -> decltype(std::as_const(examineVertexFunction)(v)) {
        return examineVertexFunction(v);
    }
};
template <typename Function>
struct OnTreeEdge {
    Function treeEdgeFunction;
    template <typename Id = int>
    auto treeEdge(Id va, Id vb) -> decltype(treeEdgeFunction(va, vb)) {
        return treeEdgeFunction(va, vb);
    }
    template <typename Id = int>
    auto treeEdge(Id va, Id vb) const -> decltype(std::as_const(treeEdgeFunction)(va, vb)) {
        return treeEdgeFunction(va, vb);
    }
};
template <typename Function>
struct OnNonTreeEdge {
    Function nonTreeEdgeFunction;
    template <typename Id = int>
    auto nonTreeEdge(Id va, Id vb) -> decltype(nonTreeEdgeFunction(va, vb)) {
        return nonTreeEdgeFunction(va, vb);
    }
    template <typename Id = int>
    auto nonTreeEdge(Id va, Id vb) const -> decltype(std::as_const(nonTreeEdgeFunction)(va, vb)) {
        return nonTreeEdgeFunction(va, vb);
    }
};
template <typename Function>
struct OnBackEdge {
    Function backEdgeFunction;
    template <typename Id = int>
    auto backEdge(Id va, Id vb) -> decltype(backEdgeFunction(va, vb)) {
        return backEdgeFunction(va, vb);
    }
    template <typename Id = int>
    auto backEdge(Id va, Id vb) const -> decltype(std::as_const(backEdgeFunction)(va, vb)) {
        return backEdgeFunction(va, vb);
    }
};
template <typename Function>
struct OnForwardOrCrossEdge {
    Function forwardOrCrossEdgeFunction;
    template <typename Id = int>
    auto forwardOrCrossEdge(Id va, Id vb) -> decltype(forwardOrCrossEdgeFunction(va, vb)) {
        return forwardOrCrossEdgeFunction(va, vb);
    }
    template <typename Id = int>
    auto forwardOrCrossEdge(Id va, Id vb) const
        -> decltype(std::as_const(forwardOrCrossEdgeFunction)(va, vb)) {
        return forwardOrCrossEdgeFunction(va, vb);
    }
};
template <typename Function>
struct OnForwardEdge {
    Function forwardEdgeFunction;
    template <typename Id = int>
    auto forwardEdge(Id va, Id vb) -> decltype(forwardEdgeFunction(va, vb)) {
        return forwardEdgeFunction(va, vb);
    }
    template <typename Id = int>
    auto forwardEdge(Id va, Id vb) const -> decltype(std::as_const(forwardEdgeFunction)(va, vb)) {
        return forwardEdgeFunction(va, vb);
    }
};
template <typename Function>
struct OnCrossEdge {
    Function crossEdgeFunction;
    template <typename Id = int>
    auto crossEdge(Id va, Id vb) -> decltype(crossEdgeFunction(va, vb)) {
        return crossEdgeFunction(va, vb);
    }
    template <typename Id = int>
    auto crossEdge(Id va, Id vb) const -> decltype(std::as_const(crossEdgeFunction)(va, vb)) {
        return crossEdgeFunction(va, vb);
    }
};
template <typename Function>
struct OnGrayTargetEdge {
    Function grayTargetEdgeFunction;
    template <typename Id = int>
    auto grayTargetEdge(Id va, Id vb) -> decltype(grayTargetEdgeFunction(va, vb)) {
        return grayTargetEdgeFunction(va, vb);
    }
    template <typename Id = int>
    auto grayTargetEdge(Id va, Id vb) const
        -> decltype(std::as_const(grayTargetEdgeFunction)(va, vb)) {
        return grayTargetEdgeFunction(va, vb);
    }
};
template <typename Function>
struct OnBlackTargetEdge {
    Function blackTargetEdgeFunction;
    template <typename Id = int>
    auto blackTargetEdge(Id va, Id vb) -> decltype(blackTargetEdgeFunction(va, vb)) {
        return blackTargetEdgeFunction(va, vb);
    }
    template <typename Id = int>
    auto blackTargetEdge(Id va, Id vb) const
        -> decltype(std::as_const(blackTargetEdgeFunction)(va, vb)) {
        return blackTargetEdgeFunction(va, vb);
    }
};
template <typename Function>
struct OnFinishVertex {
    Function finishVertexFunction;
    template <typename Id = int>
    auto finishVertex(Id v, Id from) -> decltype(finishVertexFunction(v, from)) {
        return finishVertexFunction(v, from);
    }
    template <typename Id = int>
    auto finishVertex(Id v, Id from) const
        -> decltype(std::as_const(finishVertexFunction)(v, from)) {
        return finishVertexFunction(v, from);
    }
};
template <typename Function>
struct OnDequeueVertex {
    Function dequeueVertexFunction;
    template <typename Id = int>
    auto dequeueVertex(Id v) -> decltype(dequeueVertexFunction(v)) {
        return dequeueVertexFunction(v);
    }
    template <typename Id = int>
    auto dequeueVertex(Id v) const -> decltype(std::as_const(dequeueVertexFunction)(v)) {
        return dequeueVertexFunction(v);
    }
};
template <typename Function>
struct OnSetDistance {
    Function setDistanceFunction;
    template <typename Id = int>
    auto setDistance(Id v, Id distance) -> decltype(setDistanceFunction(v, distance)) {
        return setDistanceFunction(v, distance);
    }
    template <typename Id = int>
    auto setDistance(Id v, Id distance) const
        -> decltype(std::as_const(setDistanceFunction)(v, distance)) {
        return setDistanceFunction(v, distance);
    }
};

// The observer observe makes: every call of its parts.
template <typename... Parts>
struct Observed : Parts... {
    explicit Observed(Parts... parts) : Parts(std::move(parts))... {}
};

}  // namespace detail

/// An observer made of functions, lambdas say, one for each call it has:
/// each given through the function named for its call, so that a call's
/// name cannot be misspelled without failing to compile. A function may
/// return void or varnel::SearchControl, as a call may; one that cannot
/// take the call's ids fails to compile where the search is, naming the
/// call; two for one call fail as ambiguous.
///
///     std::vector<int> order;
///     auto observer = varnel::observe(
///         varnel::onFinishVertex([&](int v, int) { order.push_back(v); }),
///         varnel::onBackEdge([](int, int) { return varnel::SearchControl::stop; }));
///     const varnel::Paths forest(g, varnel::everyVertex, varnel::SearchKind::depthFirst,
///     observer);
template <typename... Parts>
detail::Observed<Parts...> observe(Parts... parts) {
    return detail::Observed<Parts...>(std::move(parts)...);
}

/// startVertex(int root), made by calling function.
template <typename Function>
detail::OnStartVertex<std::decay_t<Function>> onStartVertex(Function&& function) {
    return {std::forward<Function>(function)};
}
/// discoverVertex(int v, int from), made by calling function.
template <typename Function>
detail::OnDiscoverVertex<std::decay_t<Function>> onDiscoverVertex(Function&& function) {
    return {std::forward<Function>(function)};
}
/// examineVertex(int v), made by calling function.
template <typename Function>
detail::OnExamineVertex<std::decay_t<Function>> onExamineVertex(Function&& function) {
    return {std::forward<Function>(function)};
}
/// treeEdge(int va, int vb), made by calling function.
template <typename Function>
detail::OnTreeEdge<std::decay_t<Function>> onTreeEdge(Function&& function) {
    return {std::forward<Function>(function)};
}
/// nonTreeEdge(int va, int vb), made by calling function.
template <typename Function>
detail::OnNonTreeEdge<std::decay_t<Function>> onNonTreeEdge(Function&& function) {
    return {std::forward<Function>(function)};
}
/// backEdge(int va, int vb), made by calling function.
template <typename Function>
detail::OnBackEdge<std::decay_t<Function>> onBackEdge(Function&& function) {
    return {std::forward<Function>(function)};
}
/// forwardOrCrossEdge(int va, int vb), made by calling function.
template <typename Function>
detail::OnForwardOrCrossEdge<std::decay_t<Function>> onForwardOrCrossEdge(Function&& function) {
    return {std::forward<Function>(function)};
}
/// forwardEdge(int va, int vb), made by calling function.
template <typename Function>
detail::OnForwardEdge<std::decay_t<Function>> onForwardEdge(Function&& function) {
    return {std::forward<Function>(function)};
}
/// crossEdge(int va, int vb), made by calling function.
template <typename Function>
detail::OnCrossEdge<std::decay_t<Function>> onCrossEdge(Function&& function) {
    return {std::forward<Function>(function)};
}
/// grayTargetEdge(int va, int vb), made by calling function.
template <typename Function>
detail::OnGrayTargetEdge<std::decay_t<Function>> onGrayTargetEdge(Function&& function) {
    return {std::forward<Function>(function)};
}
/// blackTargetEdge(int va, int vb), made by calling function.
template <typename Function>
detail::OnBlackTargetEdge<std::decay_t<Function>> onBlackTargetEdge(Function&& function) {
    return {std::forward<Function>(function)};
}
/// finishVertex(int v, int from), made by calling function.
template <typename Function>
detail::OnFinishVertex<std::decay_t<Function>> onFinishVertex(Function&& function) {
    return {std::forward<Function>(function)};
}
/// dequeueVertex(int v), made by calling function.
template <typename Function>
detail::OnDequeueVertex<std::decay_t<Function>> onDequeueVertex(Function&& function) {
    return {std::forward<Function>(function)};
}
/// setDistance(int v, int distance), made by calling function.
template <typename Function>
detail::OnSetDistance<std::decay_t<Function>> onSetDistance(Function&& function) {
    return {std::forward<Function>(function)};
}

}  // namespace varnel
