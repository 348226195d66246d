#pragma once

// The console dialogue of Varnel, on std::cin and std::cout.

class DialogueObserver;

// Runs the whole dialogue: graph entry, search and queries, until the input
// ends (status 0) or a fault stops it (status 1, after its message). Never
// ends the process itself, so tests can run it in-process. An observer, if
// given, follows the graph and the search as they change.
int runDialogue(DialogueObserver* observer = nullptr);
