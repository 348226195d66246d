#pragma once

#include <type_traits>
#include <utility>

// A neighbouring header by file name: installed, it stands in varnel/paths/.
#include "SearchControl.h"
#include "SearchObserver.h"

namespace varnel::detail {

// Whether a call found as &Observer::name is SearchObserver's empty one,
// which a derived observer inherits when it declares no call of that name.
template <typename Member>
constexpr bool isSearchObserversOwn(Member) {
    return false;
}
constexpr bool isSearchObserversOwn(void (SearchObserver::*)(int, int) const) { return true; }

// The edge kinds cost the search a flag per vertex, so it reports them only
// to an observer that has a call of its own for one: a member it can call
// with two ids that is not SearchObserver's.
template <typename Observer, typename = void>
struct HasBackEdge : std::false_type {};
template <typename Observer>
struct HasBackEdge<Observer, std::void_t<decltype(std::declval<Observer&>().backEdge(0, 0))>>
    : std::true_type {};
template <typename Observer, typename = void>
struct InheritsBackEdge : std::false_type {};
template <typename Observer>
struct InheritsBackEdge<Observer, std::void_t<decltype(&Observer::backEdge)>>
    : std::bool_constant<isSearchObserversOwn(&Observer::backEdge)> {};

template <typename Observer, typename = void>
struct HasForwardOrCrossEdge : std::false_type {};
template <typename Observer>
struct HasForwardOrCrossEdge<
    Observer, std::void_t<decltype(std::declval<Observer&>().forwardOrCrossEdge(0, 0))>>
    : std::true_type {};
template <typename Observer, typename = void>
struct InheritsForwardOrCrossEdge : std::false_type {};
template <typename Observer>
struct InheritsForwardOrCrossEdge<Observer, std::void_t<decltype(&Observer::forwardOrCrossEdge)>>
    : std::bool_constant<isSearchObserversOwn(&Observer::forwardOrCrossEdge)> {};

template <typename Observer, typename = void>
struct HasGrayTargetEdge : std::false_type {};
template <typename Observer>
struct HasGrayTargetEdge<Observer,
                         std::void_t<decltype(std::declval<Observer&>().grayTargetEdge(0, 0))>>
    : std::true_type {};
template <typename Observer, typename = void>
struct InheritsGrayTargetEdge : std::false_type {};
template <typename Observer>
struct InheritsGrayTargetEdge<Observer, std::void_t<decltype(&Observer::grayTargetEdge)>>
    : std::bool_constant<isSearchObserversOwn(&Observer::grayTargetEdge)> {};

template <typename Observer, typename = void>
struct HasBlackTargetEdge : std::false_type {};
template <typename Observer>
struct HasBlackTargetEdge<Observer,
                          std::void_t<decltype(std::declval<Observer&>().blackTargetEdge(0, 0))>>
    : std::true_type {};
template <typename Observer, typename = void>
struct InheritsBlackTargetEdge : std::false_type {};
template <typename Observer>
struct InheritsBlackTargetEdge<Observer, std::void_t<decltype(&Observer::blackTargetEdge)>>
    : std::bool_constant<isSearchObserversOwn(&Observer::blackTargetEdge)> {};

// Which edge kinds Observer (const or not) asks for.
template <typename Observer>
struct EdgeKindsAsked {
    using Plain = std::remove_cv_t<Observer>;
    static constexpr bool backEdge =
        HasBackEdge<Observer>::value && !InheritsBackEdge<Plain>::value;
    static constexpr bool forwardOrCrossEdge =
        HasForwardOrCrossEdge<Observer>::value && !InheritsForwardOrCrossEdge<Plain>::value;
    static constexpr bool grayTargetEdge =
        HasGrayTargetEdge<Observer>::value && !InheritsGrayTargetEdge<Plain>::value;
    static constexpr bool blackTargetEdge =
        HasBlackTargetEdge<Observer>::value && !InheritsBlackTargetEdge<Plain>::value;
    static constexpr bool depthFirst = backEdge || forwardOrCrossEdge;
    static constexpr bool breadthFirst = grayTargetEdge || blackTargetEdge;
    static constexpr bool any = depthFirst || breadthFirst;
};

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
