// Builds a graph from arbitrary bytes, may move it and add more pairs to it,
// then searches it as the bytes choose: depth-first or breadth-first, from one
// root, a list of roots or every vertex; heard by an observer of some of the
// edge kinds or none, which may end the search at any one of its calls; and
// may move the search. Every call heard, the answers for every id (paths
// too), the stop and what a moved search leaves must be what a plain
// recursive reference search gives.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "CoutCapture.h"
#include "FuzzGraph.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::everyVertex;
using varnel::Graph;
using varnel::Paths;
using varnel::quiet;
using varnel::SearchControl;
using varnel::SearchKind;

namespace {

enum class Call : unsigned char {
    start,
    discover,
    examine,
    tree,
    nonTree,
    back,
    forwardOrCross,
    gray,
    black,
    finish,
    dequeue,
    distance,
};

// The edge kinds an observer has calls for, as bits.
constexpr unsigned backBit = 1;
constexpr unsigned forwardOrCrossBit = 2;
constexpr unsigned grayBit = 4;
constexpr unsigned blackBit = 8;
constexpr unsigned allKinds = backBit | forwardOrCrossBit | grayBit | blackBit;

struct Event {
    Call call;
    int a;
    int b;
    bool operator==(const Event& other) const {
        return call == other.call && a == other.a && b == other.b;
    }
};

bool heardBy(Call call, unsigned kinds) {
    switch (call) {
        case Call::back:
            return (kinds & backBit) != 0;
        case Call::forwardOrCross:
            return (kinds & forwardOrCrossBit) != 0;
        case Call::gray:
            return (kinds & grayBit) != 0;
        case Call::black:
            return (kinds & blackBit) != 0;
        default:
            return true;
    }
}

// The calls heard, in order; the one numbered stopAt (from 1) asks to stop.
struct Log {
    std::vector<Event> events;
    std::size_t stopAt = 0;
    SearchControl note(Call call, int a, int b) {
        events.push_back({call, a, b});
        return events.size() == stopAt ? SearchControl::stop : SearchControl::proceed;
    }
};

// Each edge kind's call, in a base of its own that declares it only when
// the kind is heard: the calls an observer lacks are not declared at all,
// as a caller's own observer would lack them.
template <typename Hearer, bool heard>
struct HearsBack {};
template <typename Hearer>
struct HearsBack<Hearer, true> {
    auto backEdge(int va, int vb) const {
        return static_cast<const Hearer&>(*this).hear(Call::back, va, vb);
    }
};
template <typename Hearer, bool heard>
struct HearsForwardOrCross {};
template <typename Hearer>
struct HearsForwardOrCross<Hearer, true> {
    auto forwardOrCrossEdge(int va, int vb) const {
        return static_cast<const Hearer&>(*this).hear(Call::forwardOrCross, va, vb);
    }
};
template <typename Hearer, bool heard>
struct HearsGray {};
template <typename Hearer>
struct HearsGray<Hearer, true> {
    auto grayTargetEdge(int va, int vb) const {
        return static_cast<const Hearer&>(*this).hear(Call::gray, va, vb);
    }
};
template <typename Hearer, bool heard>
struct HearsBlack {};
template <typename Hearer>
struct HearsBlack<Hearer, true> {
    auto blackTargetEdge(int va, int vb) const {
        return static_cast<const Hearer&>(*this).hear(Call::black, va, vb);
    }
};

// An observer of every plain call and of the edge kinds in Kinds, its calls
// returning SearchControl when Stops, void otherwise.
template <bool Stops, unsigned Kinds>
class Recorder
    : public HearsBack<Recorder<Stops, Kinds>, (Kinds & backBit) != 0>,
      public HearsForwardOrCross<Recorder<Stops, Kinds>, (Kinds & forwardOrCrossBit) != 0>,
      public HearsGray<Recorder<Stops, Kinds>, (Kinds & grayBit) != 0>,
      public HearsBlack<Recorder<Stops, Kinds>, (Kinds & blackBit) != 0> {
public:
    using Result = std::conditional_t<Stops, SearchControl, void>;
    explicit Recorder(Log& log) : log_(&log) {}

    Result startVertex(int root) const { return hear(Call::start, root, -1); }
    Result discoverVertex(int v, int from) const { return hear(Call::discover, v, from); }
    Result examineVertex(int v) const { return hear(Call::examine, v, -1); }
    Result treeEdge(int va, int vb) const { return hear(Call::tree, va, vb); }
    Result nonTreeEdge(int va, int vb) const { return hear(Call::nonTree, va, vb); }
    Result finishVertex(int v, int from) const { return hear(Call::finish, v, from); }
    Result dequeueVertex(int v) const { return hear(Call::dequeue, v, -1); }
    Result setDistance(int v, int distance) const { return hear(Call::distance, v, distance); }

private:
    friend HearsBack<Recorder, true>;
    friend HearsForwardOrCross<Recorder, true>;
    friend HearsGray<Recorder, true>;
    friend HearsBlack<Recorder, true>;

    Result hear(Call call, int a, int b) const {
        const SearchControl control = log_->note(call, a, b);
        if constexpr (Stops) {
            return control;
        } else {
            static_cast<void>(control);
        }
    }

    Log* log_;
};

// How the search starts: from one root, from a list of them, or from every vertex.
enum class Start { oneRoot, roots, everyVertex };

struct Choice {
    SearchKind kind;
    Start start;
    std::vector<int> roots;  // one for oneRoot
    unsigned kinds;
    bool stops;
};

// The plain search: recursive depth-first, a breadth-first queue, every
// call made in the documented order. It records a vertex's predecessor and
// distance when the vertex is reached, and ends at the call numbered stopAt
// of those the observer hears.
class Reference {
public:
    Reference(const Model& model, unsigned kinds, std::size_t stopAt)
        : lists_(model.lists()),
          kinds_(kinds),
          stopAt_(stopAt),
          reached_(lists_.size(), false),
          walked_(lists_.size(), false),
          predecessor_(lists_.size(), -1),
          distance_(lists_.size(), -1) {}

    void search(const Choice& choice) {
        const int n = static_cast<int>(lists_.size());
        std::vector<int> roots = choice.roots;
        if (choice.start == Start::everyVertex) {
            roots.clear();
            for (int v = 0; v < n; ++v) roots.push_back(v);
        }
        if (choice.kind == SearchKind::depthFirst) {
            for (const int root : roots) {
                if (!reached_[root] && searchDepthFirst(root)) return;
            }
        } else if (choice.start == Start::everyVertex) {
            for (const int root : roots) {
                if (reached_[root]) continue;
                const std::size_t front = queue_.size();
                if (enqueue(root) || searchBreadthFirst(front)) return;
            }
        } else {
            for (const int root : roots) {
                if (!reached_[root] && enqueue(root)) return;
            }
            searchBreadthFirst(0);
        }
    }

    const std::vector<Event>& events() const { return events_; }
    bool stopped() const { return stopped_; }
    bool reaches(int v) const { return inRange(v) && reached_[v]; }
    int predecessor(int v) const { return inRange(v) ? predecessor_[v] : -1; }
    int distance(int v) const { return inRange(v) ? distance_[v] : -1; }
    std::vector<int> pathTo(int v) const {
        std::vector<int> path;
        if (!reaches(v)) return path;
        for (int at = v; at >= 0; at = predecessor_[at]) path.insert(path.begin(), at);
        return path;
    }

private:
    bool inRange(int v) const { return v >= 0 && v < static_cast<int>(lists_.size()); }

    // Whether the call asks to stop.
    bool hear(Call call, int a, int b = -1) {
        if (!heardBy(call, kinds_)) return false;
        events_.push_back({call, a, b});
        stopped_ = events_.size() == stopAt_;
        return stopped_;
    }

    void reach(int v, int from, int distance) {
        reached_[v] = true;
        predecessor_[v] = from;
        distance_[v] = distance;
    }

    bool searchDepthFirst(int root) { return hear(Call::start, root) || walk(root, -1); }

    bool walk(int v, int from) {
        reach(v, from, -1);
        if (hear(Call::discover, v, from) || hear(Call::examine, v)) return true;
        for (const int w : lists_[v]) {
            if (reached_[w]) {
                const Call kind = walked_[w] ? Call::forwardOrCross : Call::back;
                if (hear(Call::nonTree, v, w) || hear(kind, v, w)) return true;
                continue;
            }
            if (hear(Call::tree, v, w) || walk(w, v)) return true;
        }
        walked_[v] = true;
        return hear(Call::finish, v, from);
    }

    bool enqueue(int root) {
        if (hear(Call::start, root)) return true;
        queue_.push_back(root);
        reach(root, -1, 0);
        return hear(Call::discover, root, -1) || hear(Call::distance, root, 0);
    }

    bool searchBreadthFirst(std::size_t front) {
        for (; front < queue_.size(); ++front) {
            const int f = queue_[front];
            walked_[f] = true;
            if (hear(Call::dequeue, f) || hear(Call::examine, f)) return true;
            for (const int w : lists_[f]) {
                if (reached_[w]) {
                    const Call kind = walked_[w] ? Call::black : Call::gray;
                    if (hear(Call::nonTree, f, w) || hear(kind, f, w)) return true;
                    continue;
                }
                if (hear(Call::tree, f, w)) return true;
                queue_.push_back(w);
                reach(w, f, distance_[f] + 1);
                if (hear(Call::discover, w, f) || hear(Call::distance, w, distance_[w])) {
                    return true;
                }
            }
            if (hear(Call::finish, f, predecessor_[f])) return true;
        }
        return false;
    }

    const std::vector<std::vector<int>>& lists_;
    unsigned kinds_;
    std::size_t stopAt_;
    std::vector<Event> events_;
    bool stopped_ = false;
    std::vector<bool> reached_;
    // Depth-first, the search from the vertex has finished; breadth-first,
    // it has been taken from the queue.
    std::vector<bool> walked_;
    std::vector<int> predecessor_;
    std::vector<int> distance_;
    std::vector<int> queue_;
};

template <bool Stops, unsigned Kinds>
Paths searchWith(const Graph& g, const Choice& choice, Log& log) {
    const Recorder<Stops, Kinds> observer(log);
    switch (choice.start) {
        case Start::oneRoot:
            return Paths(g, choice.roots.front(), choice.kind, observer);
        case Start::roots:
            return Paths(g, choice.roots, choice.kind, observer);
        case Start::everyVertex:
            break;
    }
    return Paths(g, everyVertex, choice.kind, observer);
}

template <bool Stops>
Paths searchHeardBy(const Graph& g, const Choice& choice, Log& log) {
    switch (choice.kinds) {
        case 0:
            return searchWith<Stops, 0>(g, choice, log);
        case backBit:
            return searchWith<Stops, backBit>(g, choice, log);
        case forwardOrCrossBit:
            return searchWith<Stops, forwardOrCrossBit>(g, choice, log);
        case grayBit:
            return searchWith<Stops, grayBit>(g, choice, log);
        case blackBit:
            return searchWith<Stops, blackBit>(g, choice, log);
        default:
            break;
    }
    return searchWith<Stops, allKinds>(g, choice, log);
}

Paths search(const Graph& g, const Choice& choice, Log& log) {
    return choice.stops ? searchHeardBy<true>(g, choice, log)
                        : searchHeardBy<false>(g, choice, log);
}

void requireAnswers(const Paths& found, const Reference& expected, int n) {
    for (int v = -2; v <= n + 1; ++v) {
        require(found.reaches(v) == expected.reaches(v));
        require(found.predecessor(v) == expected.predecessor(v));
        require(found.distance(v) == expected.distance(v));
        require(found.pathTo(v) == expected.pathTo(v));
    }
    require(found.stopped() == expected.stopped());
    require(found.vertexCount() == n);
}

// What a moved-from search answers: a search of no vertices.
void requireEmpty(const Paths& moved) {
    require(moved.vertexCount() == 0);
    require(moved.getRoot() == -1);
    require(!moved.stopped());
    for (int v = -1; v <= 1; ++v) {
        require(!moved.reaches(v) && moved.predecessor(v) == -1 && moved.distance(v) == -1);
        require(moved.pathTo(v).empty());
    }
}

void requireLists(const Graph& g, const Model& model) {
    require(g.vertexCount() == static_cast<int>(model.lists().size()));
    require(g.directed() == model.directed());
    require(g.edgeCount() == model.edgeCount());
    for (int v = 0; v < g.vertexCount(); ++v) {
        const varnel::Neighbours list = g.neighbours(v);
        const std::vector<int>& expected = model.lists()[static_cast<std::size_t>(v)];
        require(std::vector<int>(list.begin(), list.end()) == expected);
        require(list.empty() == expected.empty());
        require(list.size() == expected.size());
    }
}

// Pairs from the bytes, each id r mod (n + 4) - 2; a hub is many pairs from
// one source, long enough for a list to be indexed.
std::vector<std::pair<int, int>> readPairs(ByteReader& bytes, int n, std::size_t count) {
    std::vector<std::pair<int, int>> pairs;
    const auto id = [n](unsigned raw) { return static_cast<int>(raw % (n + 4U)) - 2; };
    while (!bytes.done() && pairs.size() < count) {
        const unsigned op = bytes.next();
        if (op % 16 == 0) {
            const int source = id(bytes.next());
            const unsigned length = 8 + 2 * bytes.next();
            const unsigned first = bytes.next();
            for (unsigned i = 0; i < length; ++i) pairs.emplace_back(source, id(first + i));
        } else {
            const unsigned va = bytes.next();
            pairs.emplace_back(id(va), id(bytes.next()));
        }
    }
    return pairs;
}

void addPairs(Graph& g, Model& model, const std::vector<std::pair<int, int>>& pairs) {
    for (const auto& [va, vb] : pairs) {
        g.insertEdge(va, vb);
        model.addEdge(va, vb);
    }
}

Choice readChoice(ByteReader& bytes, int n) {
    Choice choice{};
    choice.kind = bytes.next() % 2 == 0 ? SearchKind::depthFirst : SearchKind::breadthFirst;
    const unsigned start = bytes.next() % 3;
    choice.start = static_cast<Start>(start);
    constexpr unsigned kindChoices[] = {0, allKinds, backBit, forwardOrCrossBit, grayBit, blackBit};
    const unsigned observer = bytes.next();
    choice.kinds = kindChoices[observer % 6];
    choice.stops = observer / 6 % 2 == 0;
    if (choice.start == Start::oneRoot) {
        // Out of range at times: the constructor refuses it.
        choice.roots.push_back(static_cast<int>(bytes.next() % (n + 4U)) - 2);
    } else if (choice.start == Start::roots) {
        const unsigned count = bytes.next() % 6;
        for (unsigned i = 0; i < count; ++i) {
            choice.roots.push_back(static_cast<int>(bytes.next() % (n + 2U)) - 1);
        }
    }
    return choice;
}

bool rootsInRange(const Choice& choice, int n) {
    for (const int root : choice.roots) {
        if (root < 0 || root >= n) return false;
    }
    return choice.start != Start::oneRoot || !choice.roots.empty();
}

int expectedRoot(const Choice& choice, int n) {
    if (choice.start == Start::everyVertex) return n > 0 ? 0 : -1;
    return choice.roots.empty() ? -1 : choice.roots.front();
}

// Moves the graph as the byte says, onto a graph made some other way.
Graph movedGraph(Graph& g, unsigned how) {
    const int n = g.vertexCount();
    const bool directed = g.directed();
    if (how % 3 == 0) return std::move(g);
    if (how % 3 == 1) {
        Graph taken(std::move(g));
        return taken;
    }
    Graph other(quiet, n % 7 + 2, !directed);
    other.insertEdge(0, 1);
    other = std::move(g);
    return other;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader bytes(data, size);
    const unsigned countByte = bytes.next();
    int n = static_cast<int>(countByte % 40);
    if (countByte >= 240) n = 130 + static_cast<int>(bytes.next());
    const bool isDirected = bytes.next() % 2 == 0;
    const unsigned moveGraph = bytes.next();
    const unsigned movePaths = bytes.next();
    const unsigned stopLow = bytes.next();
    const std::size_t stopByte = stopLow + 256 * bytes.next();
    const Choice choice = readChoice(bytes, n);
    const std::size_t laterCount = bytes.next() % 16;
    const std::vector<std::pair<int, int>> later = readPairs(bytes, n, laterCount);
    const std::vector<std::pair<int, int>> first = readPairs(bytes, n, 4000);

    Graph built(quiet, n, isDirected);
    Model model(n, isDirected);
    addPairs(built, model, first);
    Graph g = movedGraph(built, moveGraph);
    // NOLINTNEXTLINE(bugprone-use-after-move): what a moved-from graph answers.
    require(built.vertexCount() == 0 && built.edgeCount() == 0);
    // Added after the move: the lists the cells came from must go on.
    addPairs(g, model, later);
    requireLists(g, model);

    if (!rootsInRange(choice, n)) {
        Log log;
        bool refused = false;
        try {
            search(g, choice, log);
        } catch (const std::out_of_range&) {
            refused = true;
        }
        require(refused && log.events.empty());
        return 0;
    }

    // The stop falls on any call the observer hears, or on none.
    Reference whole(model, choice.kinds, 0);
    whole.search(choice);
    const std::size_t stopAt = choice.stops ? stopByte % (whole.events().size() + 1) : 0;
    Reference expected(model, choice.kinds, stopAt);
    expected.search(choice);

    Log log;
    log.stopAt = stopAt;
    std::optional<Paths> found(search(g, choice, log));
    require(log.events == expected.events());
    requireAnswers(*found, expected, n);
    require(found->getRoot() == expectedRoot(choice, n));
    require(found->kind() == choice.kind);

    // Moved by construction or assignment, the answers go with the search.
    if (movePaths % 3 != 0) {
        Paths& from = *found;
        std::optional<Paths> taker;
        if (movePaths % 3 == 1) {
            taker.emplace(std::move(from));
        } else {
            taker.emplace(g, everyVertex, SearchKind::breadthFirst);
            *taker = std::move(from);
        }
        requireEmpty(from);
        requireAnswers(*taker, expected, n);
        require(taker->getRoot() == expectedRoot(choice, n));
        require(taker->kind() == choice.kind);
    }

    // The traced search answers as the quiet one that nothing stops.
    if (choice.start == Start::oneRoot && stopAt == 0 && n <= 64) {
        const CoutCapture discard;
        const Paths traced(&g, choice.roots.front(), choice.kind == SearchKind::breadthFirst);
        requireAnswers(traced, expected, n);
    }
    return 0;
}
