#pragma once

// Runs session, one of the programs' sessions, on the process's standard
// input and output, read and written through large buffers, and returns its
// exit status. A failed write to standard output, or a failed read of
// standard input, is named on standard error after program's name, and
// makes the status 1.
int runConsole(const char* program, int (*session)());
