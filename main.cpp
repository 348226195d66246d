/*
 * Runs the dialogue under runConsole, whose result becomes the exit status.
 */
#include "console/Console.h"
#include "console/Dialogue.h"

int main() {
    return runConsole("varnel", [] { return runDialogue(); });
}
