#pragma once

// How Varnel's programs read the integers of a session from std::cin.

// Raised by a read that finds the input exhausted: a session then ends normally.
struct EndOfInput {};
// Raised by a read once standard output has failed: a session then ends in failure.
struct OutputFailed {};

// One formatted extraction of an integer into value, which keeps what it
// held if nothing is stored. Output is flushed first, so that a broken
// standard output ends the run before it waits for input.
void readInteger(int& value);

// Reads the next integer, asking again after every token that is not one.
int getIntegerInput();
