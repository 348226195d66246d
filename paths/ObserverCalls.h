#pragma once

#include <type_traits>
#include <utility>

// A neighbouring header by file name: installed, it stands in varnel/paths/.
#include "SearchControl.h"
#include "SearchObserver.h"

namespace varnel::detail {

// Each call an observer may have, as a pair of probes: call, what calling
// it with ids returns; member, the type of &Observer::name.
struct StartVertexCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.startVertex(0));
    template <typename O>
    static auto member() -> decltype(&O::startVertex);
};
struct DiscoverVertexCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.discoverVertex(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::discoverVertex);
};
struct ExamineVertexCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.examineVertex(0));
    template <typename O>
    static auto member() -> decltype(&O::examineVertex);
};
struct TreeEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.treeEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::treeEdge);
};
struct NonTreeEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.nonTreeEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::nonTreeEdge);
};
struct BackEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.backEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::backEdge);
};
struct ForwardOrCrossEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.forwardOrCrossEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::forwardOrCrossEdge);
};
struct GrayTargetEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.grayTargetEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::grayTargetEdge);
};
struct BlackTargetEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.blackTargetEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::blackTargetEdge);
};
struct FinishVertexCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.finishVertex(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::finishVertex);
};
struct DequeueVertexCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.dequeueVertex(0));
    template <typename O>
    static auto member() -> decltype(&O::dequeueVertex);
};
struct SetDistanceCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.setDistance(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::setDistance);
};

// Whether Observer (const or not) can make the call.
template <typename Observer, typename Call, typename = void>
struct Has : std::false_type {};
template <typename Observer, typename Call>
struct Has<Observer, Call, std::void_t<decltype(Call::call(std::declval<Observer&>()))>>
    : std::true_type {};

// Whether the call Observer has is SearchObserver's empty one, inherited
// because Observer declares no call of that name. One Observer declares
// more than once (overloads, a template) is its own.
template <typename Member>
struct IsSearchObserversOwn : std::false_type {};
template <typename... Ids>
struct IsSearchObserversOwn<void (SearchObserver::*)(Ids...) const> : std::true_type {};
template <typename Observer, typename Call, typename = void>
struct Inherits : std::false_type {};
template <typename Observer, typename Call>
struct Inherits<Observer, Call, std::void_t<decltype(Call::template member<Observer>())>>
    : IsSearchObserversOwn<decltype(Call::template member<Observer>())> {};

// Whether Observer has a call of its own of that name.
template <typename Observer, typename Call>
constexpr bool asks =
    Has<Observer, Call>::value && !Inherits<std::remove_cv_t<Observer>, Call>::value;

// The edge kinds cost the search a store to each vertex's mark as it is done,
// so it reports them only to an observer that has a call of its own for one.
template <typename Observer>
struct EdgeKindsAsked {
    static constexpr bool backEdge = asks<Observer, BackEdgeCall>;
    static constexpr bool forwardOrCrossEdge = asks<Observer, ForwardOrCrossEdgeCall>;
    static constexpr bool grayTargetEdge = asks<Observer, GrayTargetEdgeCall>;
    static constexpr bool blackTargetEdge = asks<Observer, BlackTargetEdgeCall>;
    static constexpr bool depthFirst = backEdge || forwardOrCrossEdge;
    static constexpr bool breadthFirst = grayTargetEdge || blackTargetEdge;
    static constexpr bool any = depthFirst || breadthFirst;
};

// Whether Observer, derived from SearchObserver, declares none of its calls:
// each is then empty, and the likeliest cause a misspelled name.
template <typename Observer>
constexpr bool declaresNoCall =
    std::is_base_of_v<SearchObserver, std::remove_cv_t<Observer>> &&
    !std::is_same_v<std::remove_cv_t<Observer>, SearchObserver> &&
    !(asks<Observer, StartVertexCall> || asks<Observer, DiscoverVertexCall> ||
      asks<Observer, ExamineVertexCall> || asks<Observer, TreeEdgeCall> ||
      asks<Observer, NonTreeEdgeCall> || asks<Observer, BackEdgeCall> ||
      asks<Observer, ForwardOrCrossEdgeCall> || asks<Observer, GrayTargetEdgeCall> ||
      asks<Observer, BlackTargetEdgeCall> || asks<Observer, FinishVertexCall> ||
      asks<Observer, DequeueVertexCall> || asks<Observer, SetDistanceCall>);

// Makes one of an observer's calls, given as a function that returns what
// the call returns, and tells whether it asked the search to stop. A call
// that returns void cannot, and costs no test.
template <typename Call>
bool stopsAfter(Call&& call) {
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        call();
        return false;
    } else {
        static_assert(std::is_same_v<Result, SearchControl>,
                      "an observer's call returns void or varnel::SearchControl");
        return call() == SearchControl::stop;
    }
}

}  // namespace varnel::detail
