#include "console/Console.h"

int main() { return runConsole(); }
