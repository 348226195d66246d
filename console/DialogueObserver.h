#pragma once

#include "graph/EdgeOutcome.h"

namespace varnel {
class Graph;
class Paths;
}  // namespace varnel

// What a front end may follow of the dialogue, beside its text: each pair
// entered, what became of it and the graph after it, and the graph with its
// search once it has run.
// The dialogue's text is the same whether it is followed or not.
class DialogueObserver {
public:
    virtual ~DialogueObserver() = default;

    // After the pair va vb was handed to g and g was listed; outcome says
    // whether it was stored, and if not, why.
    virtual void pairEntered(const varnel::Graph& g, int va, int vb,
                             varnel::EdgeOutcome outcome) = 0;
    virtual void searched(const varnel::Graph& g, const varnel::Paths& found) = 0;

    // Once each pair's prompt is written, before the pair is read, and once
    // a pair with a negative value has ended them: a front end that keeps
    // the input learns where each pair's reading begins. Nothing by default.
    virtual void pairAsked() {}
    virtual void pairsEnded() {}
};
