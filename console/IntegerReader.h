#pragma once

// How Varnel's programs read the integers of a session from std::cin.

// Raised by a read that finds the input exhausted: a session then ends normally.
struct EndOfInput {};
// Raised by a read once standard output has failed: a session then ends in failure.
struct OutputFailed {};

// One formatted extraction of an integer, as the stream stores it: 0 for a
// token that is not an integer, the nearest limit for one beyond int's
// range; the stream then fails. Output is flushed first, so that a broken
// standard output ends the run before it waits for input.
int readInteger();

// Reads the next integer, asking again after every token that is not one.
int getIntegerInput();

// The pairs of a session, as both programs read them: prompt() before each,
// its two integers read by getIntegerInput, then enter(va, vb), until a pair
// holds a negative value, which ends them unentered.
template <typename Prompt, typename Enter>
void readPairs(Prompt prompt, Enter enter) {
    for (;;) {
        prompt();
        const int va = getIntegerInput();
        const int vb = getIntegerInput();
        if (va < 0 || vb < 0) return;
        enter(va, vb);
    }
}
