#pragma once

#include <type_traits>
#include <utility>

// A neighbouring header by file name: installed, it stands in varnel/paths/.
#include "SearchControl.h"
#include "SearchObserver.h"

namespace varnel::detail {

// Each call an observer may have, as three probes: call, what calling it
// with ids returns; member, the type of &Observer::name; Name, a class with
// a member of that name alone, which makes the name ambiguous in a class
// derived from it and from an observer that has one of its own.
struct StartVertexCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.startVertex(0));
    template <typename O>
    static auto member() -> decltype(&O::startVertex);
    struct Name {
        void startVertex();
    };
};
struct DiscoverVertexCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.discoverVertex(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::discoverVertex);
    struct Name {
        void discoverVertex();
    };
};
struct ExamineVertexCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.examineVertex(0));
    template <typename O>
    static auto member() -> decltype(&O::examineVertex);
    struct Name {
        void examineVertex();
    };
};
struct TreeEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.treeEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::treeEdge);
    struct Name {
        void treeEdge();
    };
};
struct NonTreeEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.nonTreeEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::nonTreeEdge);
    struct Name {
        void nonTreeEdge();
    };
};
struct BackEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.backEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::backEdge);
    struct Name {
        void backEdge();
    };
};
struct ForwardOrCrossEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.forwardOrCrossEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::forwardOrCrossEdge);
    struct Name {
        void forwardOrCrossEdge();
    };
};
struct ForwardEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.forwardEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::forwardEdge);
    struct Name {
        void forwardEdge();
    };
};
struct CrossEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.crossEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::crossEdge);
    struct Name {
        void crossEdge();
    };
};
struct GrayTargetEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.grayTargetEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::grayTargetEdge);
    struct Name {
        void grayTargetEdge();
    };
};
struct BlackTargetEdgeCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.blackTargetEdge(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::blackTargetEdge);
    struct Name {
        void blackTargetEdge();
    };
};
struct FinishVertexCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.finishVertex(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::finishVertex);
    struct Name {
        void finishVertex();
    };
};
struct DequeueVertexCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.dequeueVertex(0));
    template <typename O>
    static auto member() -> decltype(&O::dequeueVertex);
    struct Name {
        void dequeueVertex();
    };
};
struct SetDistanceCall {
    template <typename O>
    static auto call(O& o) -> decltype(o.setDistance(0, 0));
    template <typename O>
    static auto member() -> decltype(&O::setDistance);
    struct Name {
        void setDistance();
    };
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

// Whether Observer has a member of the call's name at all, whatever its
// arguments: then the name is ambiguous in NameProbe. A final class cannot
// be derived from; its members are found only where &Observer::name is one.
template <typename Observer, typename Call>
struct NameProbe : Observer, Call::Name {};
template <typename Observer, typename Call, typename = void>
struct NamesUnambiguously : std::false_type {};
template <typename Observer, typename Call>
struct NamesUnambiguously<Observer, Call,
                          std::void_t<decltype(Call::template member<NameProbe<Observer, Call>>())>>
    : std::true_type {};
template <typename Observer, typename Call, typename = void>
struct HasMember : std::false_type {};
template <typename Observer, typename Call>
struct HasMember<Observer, Call, std::void_t<decltype(Call::template member<Observer>())>>
    : std::true_type {};
template <typename Observer, typename Call>
constexpr bool hasName() {
    if constexpr (!std::is_class_v<Observer>) {
        return false;
    } else if constexpr (std::is_final_v<Observer>) {
        return HasMember<Observer, Call>::value || Has<Observer, Call>::value;
    } else {
        return !NamesUnambiguously<Observer, Call>::value;
    }
}

// Whether Observer declares a member of the call's name, rather than
// inheriting SearchObserver's: then the search makes the call, and it must fit.
template <typename Observer, typename Call>
constexpr bool declares = hasName<std::remove_cv_t<Observer>, Call>() &&
                          !Inherits<std::remove_cv_t<Observer>, Call>::value;

// What a call returns, void when it cannot be made.
template <typename Observer, typename Call, typename = void>
struct Result {
    using type = void;
};
template <typename Observer, typename Call>
struct Result<Observer, Call, std::void_t<decltype(Call::call(std::declval<Observer&>()))>> {
    using type = decltype(Call::call(std::declval<Observer&>()));
};

// Whether Observer's call of that name, if it declares one, can be made
// with ids on Observer as it is passed (const or not), and returns void or
// SearchControl.
template <typename Observer, typename Call>
constexpr bool fits = !declares<Observer, Call> ||
                      (Has<Observer, Call>::value &&
                       (std::is_void_v<typename Result<Observer, Call>::type> ||
                        std::is_same_v<typename Result<Observer, Call>::type, SearchControl>));

// Whether Observer has a call of its own of that name, which the search
// makes; one that does not fit is refused, and not made.
template <typename Observer, typename Call>
constexpr bool asks = declares<Observer, Call>&& fits<Observer, Call>;

// Whether Observer, a class other than SearchObserver that asks for no
// times, declares none of the calls: each step would go unheard, and the
// likeliest cause is a misspelled name.
template <typename Observer>
constexpr bool declaresNoCall =
    !std::is_same_v<std::remove_cv_t<Observer>, SearchObserver> &&
    !std::is_base_of_v<KeepTimes, std::remove_cv_t<Observer>> &&
    !(declares<Observer, StartVertexCall> || declares<Observer, DiscoverVertexCall> ||
      declares<Observer, ExamineVertexCall> || declares<Observer, TreeEdgeCall> ||
      declares<Observer, NonTreeEdgeCall> || declares<Observer, BackEdgeCall> ||
      declares<Observer, ForwardOrCrossEdgeCall> || declares<Observer, ForwardEdgeCall> ||
      declares<Observer, CrossEdgeCall> || declares<Observer, GrayTargetEdgeCall> ||
      declares<Observer, BlackTargetEdgeCall> || declares<Observer, FinishVertexCall> ||
      declares<Observer, DequeueVertexCall> || declares<Observer, SetDistanceCall>);

// Refuses, where the search is compiled, an observer with a call that the
// search could not make as it is declared, naming the call, and one with
// no call at all.
template <typename Observer>
constexpr void checkObserver() {
    static_assert(fits<Observer, StartVertexCall>,
                  "this observer's startVertex does not fit the call startVertex(int root) of "
                  "varnel::SearchObserver: its arguments differ, or it is not const and the "
                  "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(
        fits<Observer, DiscoverVertexCall>,
        "this observer's discoverVertex does not fit the call discoverVertex(int v, int from) of "
        "varnel::SearchObserver: its arguments differ, or it is not const and the "
        "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(fits<Observer, ExamineVertexCall>,
                  "this observer's examineVertex does not fit the call examineVertex(int v) of "
                  "varnel::SearchObserver: its arguments differ, or it is not const and the "
                  "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(fits<Observer, TreeEdgeCall>,
                  "this observer's treeEdge does not fit the call treeEdge(int va, int vb) of "
                  "varnel::SearchObserver: its arguments differ, or it is not const and the "
                  "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(
        fits<Observer, NonTreeEdgeCall>,
        "this observer's nonTreeEdge does not fit the call nonTreeEdge(int va, int vb) of "
        "varnel::SearchObserver: its arguments differ, or it is not const and the "
        "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(fits<Observer, BackEdgeCall>,
                  "this observer's backEdge does not fit the call backEdge(int va, int vb) of "
                  "varnel::SearchObserver: its arguments differ, or it is not const and the "
                  "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(fits<Observer, ForwardOrCrossEdgeCall>,
                  "this observer's forwardOrCrossEdge does not fit the call forwardOrCrossEdge(int "
                  "va, int vb) of "
                  "varnel::SearchObserver: its arguments differ, or it is not const and the "
                  "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(
        fits<Observer, ForwardEdgeCall>,
        "this observer's forwardEdge does not fit the call forwardEdge(int va, int vb) of "
        "varnel::SearchObserver: its arguments differ, or it is not const and the "
        "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(fits<Observer, CrossEdgeCall>,
                  "this observer's crossEdge does not fit the call crossEdge(int va, int vb) of "
                  "varnel::SearchObserver: its arguments differ, or it is not const and the "
                  "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(
        fits<Observer, GrayTargetEdgeCall>,
        "this observer's grayTargetEdge does not fit the call grayTargetEdge(int va, int vb) of "
        "varnel::SearchObserver: its arguments differ, or it is not const and the "
        "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(
        fits<Observer, BlackTargetEdgeCall>,
        "this observer's blackTargetEdge does not fit the call blackTargetEdge(int va, int vb) of "
        "varnel::SearchObserver: its arguments differ, or it is not const and the "
        "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(
        fits<Observer, FinishVertexCall>,
        "this observer's finishVertex does not fit the call finishVertex(int v, int from) of "
        "varnel::SearchObserver: its arguments differ, or it is not const and the "
        "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(fits<Observer, DequeueVertexCall>,
                  "this observer's dequeueVertex does not fit the call dequeueVertex(int v) of "
                  "varnel::SearchObserver: its arguments differ, or it is not const and the "
                  "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(
        fits<Observer, SetDistanceCall>,
        "this observer's setDistance does not fit the call setDistance(int v, int distance) of "
        "varnel::SearchObserver: its arguments differ, or it is not const and the "
        "observer is, or it returns neither void nor varnel::SearchControl");
    static_assert(!declaresNoCall<Observer>,
                  "this observer declares none of its calls (those of varnel::SearchObserver): "
                  "is a call's name misspelled?");
}

// Whether the search keeps each vertex's discovery and finish times for
// Observer: it tells forward edges from cross edges by them, or asks for them.
template <typename Observer>
constexpr bool keepsTimes = asks<Observer, ForwardEdgeCall> || asks<Observer, CrossEdgeCall> ||
                            std::is_base_of_v<KeepTimes, std::remove_cv_t<Observer>>;

// Where the times go, one entry per vertex, and the clock that gives them:
// each discovery and each finish takes the next time, from 1.
struct Times {
    int* discovered = nullptr;
    int* finished = nullptr;
    int clock = 0;
};

// The observer as the search hears it: every call, made on the caller's
// observer when it declares one of that name, and empty otherwise. So an
// observer need not derive from SearchObserver to leave calls out.
template <typename Observer>
class Calls {
public:
    Calls(Observer& observer, Times* times) : observer_(observer), times_(times) {}

    decltype(auto) startVertex([[maybe_unused]] int root) const {
        if constexpr (asks<Observer, StartVertexCall>) return observer_.startVertex(root);
    }
    decltype(auto) discoverVertex([[maybe_unused]] int v, [[maybe_unused]] int from) const {
        if constexpr (keepsTimes<Observer>) {
            if (times_ != nullptr) times_->discovered[v] = ++times_->clock;
        }
        if constexpr (asks<Observer, DiscoverVertexCall>) return observer_.discoverVertex(v, from);
    }
    decltype(auto) examineVertex([[maybe_unused]] int v) const {
        if constexpr (asks<Observer, ExamineVertexCall>) return observer_.examineVertex(v);
    }
    decltype(auto) treeEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {
        if constexpr (asks<Observer, TreeEdgeCall>) return observer_.treeEdge(va, vb);
    }
    decltype(auto) nonTreeEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {
        if constexpr (asks<Observer, NonTreeEdgeCall>) return observer_.nonTreeEdge(va, vb);
    }
    decltype(auto) backEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {
        if constexpr (asks<Observer, BackEdgeCall>) return observer_.backEdge(va, vb);
    }
    decltype(auto) forwardOrCrossEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {
        if constexpr (asks<Observer, ForwardEdgeCall> || asks<Observer, CrossEdgeCall>) {
            if constexpr (asks<Observer, ForwardOrCrossEdgeCall>) {
                if (stopsAfter([&] { return observer_.forwardOrCrossEdge(va, vb); })) {
                    return SearchControl::stop;
                }
            }
            // vb, finished, was reached through va exactly when after it.
            if (times_->discovered[va] < times_->discovered[vb]) {
                if constexpr (asks<Observer, ForwardEdgeCall>) {
                    if (stopsAfter([&] { return observer_.forwardEdge(va, vb); })) {
                        return SearchControl::stop;
                    }
                }
            } else if constexpr (asks<Observer, CrossEdgeCall>) {
                if (stopsAfter([&] { return observer_.crossEdge(va, vb); })) {
                    return SearchControl::stop;
                }
            }
            return SearchControl::proceed;
        } else if constexpr (asks<Observer, ForwardOrCrossEdgeCall>) {
            return observer_.forwardOrCrossEdge(va, vb);
        }
    }
    decltype(auto) grayTargetEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {
        if constexpr (asks<Observer, GrayTargetEdgeCall>) return observer_.grayTargetEdge(va, vb);
    }
    decltype(auto) blackTargetEdge([[maybe_unused]] int va, [[maybe_unused]] int vb) const {
        if constexpr (asks<Observer, BlackTargetEdgeCall>) return observer_.blackTargetEdge(va, vb);
    }
    decltype(auto) finishVertex([[maybe_unused]] int v, [[maybe_unused]] int from) const {
        if constexpr (keepsTimes<Observer>) {
            if (times_ != nullptr) times_->finished[v] = ++times_->clock;
        }
        if constexpr (asks<Observer, FinishVertexCall>) return observer_.finishVertex(v, from);
    }
    decltype(auto) dequeueVertex([[maybe_unused]] int v) const {
        if constexpr (asks<Observer, DequeueVertexCall>) return observer_.dequeueVertex(v);
    }
    decltype(auto) setDistance([[maybe_unused]] int v, [[maybe_unused]] int distance) const {
        if constexpr (asks<Observer, SetDistanceCall>) return observer_.setDistance(v, distance);
    }

private:
    Observer& observer_;
    Times* times_;
};

// Runs search with observer as the search hears it: SearchObserver itself,
// whose calls are all empty, as it is; any other through its Calls.
template <typename Observer, typename Search>
void hearing(Observer& observer, Times* times, Search&& search) {
    checkObserver<Observer>();
    if constexpr (std::is_same_v<std::remove_cv_t<Observer>, SearchObserver>) {
        search(observer);
    } else {
        Calls<Observer> calls(observer, times);
        search(calls);
    }
}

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
// What the caller's observer asks for, through its Calls: forward and cross
// edges are told apart among those the search finds forward or cross.
template <typename Observer>
struct EdgeKindsAsked<Calls<Observer>> {
    static constexpr bool backEdge = asks<Observer, BackEdgeCall>;
    static constexpr bool forwardOrCrossEdge = asks<Observer, ForwardOrCrossEdgeCall> ||
                                               asks<Observer, ForwardEdgeCall> ||
                                               asks<Observer, CrossEdgeCall>;
    static constexpr bool grayTargetEdge = asks<Observer, GrayTargetEdgeCall>;
    static constexpr bool blackTargetEdge = asks<Observer, BlackTargetEdgeCall>;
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
