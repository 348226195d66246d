#pragma once

#include "graph/EdgeOutcome.h"

namespace varnel {
class Graph;
class Paths;
}  // namespace varnel

// What a front end may follow of the dialogue, beside its text: each time it
// asks for a pair, each pair entered, what became of it and the graph after
// it, the end of the pairs, and the graph with its search once it has run.
// The dialogue's text is the same whether it is followed or not.
class DialogueObserver {
public:
    virtual ~DialogueObserver() = default;

    // After each pair's prompt was written, before the pair is read: g with
    // the vertex count read and the pairs so far.
    virtual void pairAsked(const varnel::Graph& g) = 0;

    // After the pair va vb was handed to g and g was listed; outcome says
    // whether it was stored, and if not, why.
    virtual void pairEntered(const varnel::Graph& g, int va, int vb,
                             varnel::EdgeOutcome outcome) = 0;
    // Once a negative pair has ended the pairs, before the root is asked for.
    virtual void pairsEnded(const varnel::Graph& g) = 0;
    virtual void searched(const varnel::Graph& g, const varnel::Paths& found) = 0;
};
