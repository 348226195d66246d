#pragma once

// Runs the dialogue on the process's standard input and output, read and
// written through large buffers, and returns the exit status. A failed write
// to standard output, or a failed read of standard input, is named on
// standard error and makes the status 1.
int runConsole();
