#include "console/Console.h"

#include <unistd.h>

#include <cstring>
#include <iostream>

#include "console/Dialogue.h"
#include "console/InputBuffer.h"
#include "console/OutputBuffer.h"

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

}  // namespace

int runConsole() {
    InputBuffer input(STDIN_FILENO);
    OutputBuffer output(STDOUT_FILENO);
    int status;
    {
        const StreamBufferSwap inputSwap(std::cin, &input);
        const StreamBufferSwap outputSwap(std::cout, &output);
        status = runDialogue();
        std::cout.flush();
    }
    if (output.error() != 0) {
        std::cerr << "varnel: write to standard output failed: " << std::strerror(output.error())
                  << std::endl;
        return 1;
    }
    return status;
}
