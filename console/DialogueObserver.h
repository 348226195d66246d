#pragma once

#include "graph/EdgeOutcome.h"

class Graph;
class Paths;

// What a front end may follow of the dialogue, beside its text: each pair
// entered, what became of it and the graph after it, and the graph with its
// search once it has run.
// The dialogue's text is the same whether it is followed or not.
class DialogueObserver {
public:
    virtual ~DialogueObserver() = default;

    // After the pair va vb was handed to g and g was listed; outcome says
    // whether it was stored, and if not, why.
    virtual void pairEntered(const Graph& g, int va, int vb, EdgeOutcome outcome) = 0;
    virtual void searched(const Graph& g, const Paths& found) = 0;
};
