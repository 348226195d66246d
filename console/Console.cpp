/*
 * Runs a session with std::cin and std::cout moved onto descriptor-backed buffers, then turns an
 * error either buffer recorded into a message and status 1. The buffers are declared before the
 * swaps, so they outlive the streams' use of them.
 */
#include "console/Console.h"

#include <cstring>
#include <iostream>

#include "console/InputBuffer.h"
#include "console/OutputBuffer.h"
#include "console/SystemIo.h"

namespace {

// Puts a buffer under a standard stream for one scope.
class StreamBufferSwap {
public:
    StreamBufferSwap(std::ios& stream, std::streambuf* buffer)
        : stream_(stream), previous_(stream.rdbuf(buffer)) {}
    ~StreamBufferSwap() { stream_.rdbuf(previous_); }

    StreamBufferSwap(const StreamBufferSwap&) = delete;
    StreamBufferSwap& operator=(const StreamBufferSwap&) = delete;

private:
    std::ios& stream_;
    std::streambuf* previous_;
};

// One line on standard error naming what failed.
void reportFailure(const char* program, const char* what, int error) {
    std::cerr << program << ": " << what << " failed: " << std::strerror(error) << std::endl;
}

}  // namespace

int runConsole(const char* program, int (*session)()) {
    prepareInput(standardInput);
    InputBuffer input(standardInput);
    OutputBuffer output(standardOutput);
    int status;
    {
        const StreamBufferSwap inputSwap(std::cin, &input);
        const StreamBufferSwap outputSwap(std::cout, &output);
        status = session();
        // Flushed while the swap still holds: afterwards std::cout no longer reaches output, whose
        // last bytes would leave only in its destructor, too late for the error check below.
        std::cout.flush();
    }
    // Tested first, so when both directions failed only the write is named.
    if (output.error() != 0) {
        reportFailure(program, "write to standard output", output.error());
        return 1;
    }
    if (input.error() != 0) {
        reportFailure(program, "read from standard input", input.error());
        return 1;
    }
    return status;
}
