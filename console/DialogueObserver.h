#pragma once

class Graph;
class Paths;

// What a front end may follow of the dialogue, beside its text: the graph
// after each pair is entered, and the graph with its search once it has run.
// The dialogue's text is the same whether it is followed or not.
class DialogueObserver {
public:
    virtual ~DialogueObserver() = default;

    virtual void graphChanged(const Graph& g) = 0;
    virtual void searched(const Graph& g, const Paths& found) = 0;
};
