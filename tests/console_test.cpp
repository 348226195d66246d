#include "console/Console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "console/Dialogue.h"
#include "console/DialogueObserver.h"
#include "console/DotSession.h"
#include "graph/Graph.h"
#include "paths/Paths.h"

using varnel::EdgeOutcome;
using varnel::Graph;
using varnel::Paths;

namespace {

// Takes the first room characters written and fails every one after them;
// with flushFails, every flush fails too.
class FailingOutput : public std::streambuf {
public:
    FailingOutput(std::size_t room, bool flushFails) : room_(room), flushFails_(flushFails) {}

protected:
    int_type overflow(int_type ch) override {
        if (room_ == 0) return traits_type::eof();
        --room_;
        return traits_type::not_eof(ch);
    }
    int sync() override { return flushFails_ ? -1 : 0; }

private:
    std::size_t room_;
    bool flushFails_;
};

struct OutputCase {
    std::size_t room;
    bool flushFails;
    int status;
};

// Runs session on input, with a standard output as c makes it; returns its status.
int statusOf(int (*session)(), const std::string& input, const OutputCase& c) {
    std::istringstream in(input);
    FailingOutput out(c.room, c.flushFails);
    std::streambuf* const previousIn = std::cin.rdbuf(in.rdbuf());
    std::streambuf* const previousOut = std::cout.rdbuf(&out);
    const int status = session();
    std::cout.rdbuf(previousOut);
    std::cout.clear();
    std::cin.rdbuf(previousIn);
    std::cin.clear();
    return status;
}

constexpr std::size_t unbounded = std::string::npos;
const std::string firstPrompt = "Varnel \n How many nodes do you want in your graph(ex: 6)? ";

// A session's own status tells of a standard output that failed: a write, the
// last line end, or a flush.
TEST(SessionStatus, FailedOutputMakesTheStatus1) {
    for (const OutputCase& c :
         {OutputCase{unbounded, false, 0}, OutputCase{0, false, 1},
          OutputCase{firstPrompt.size(), false, 1}, OutputCase{unbounded, true, 1}}) {
        EXPECT_EQ(statusOf([] { return runDialogue(); }, "", c), c.status)
            << "varnel, room " << c.room << ", flush fails " << c.flushFails;
    }
    for (const OutputCase& c : {OutputCase{unbounded, false, 0}, OutputCase{0, false, 1},
                                OutputCase{unbounded, true, 1}}) {
        EXPECT_EQ(statusOf(runDotSession, "2\n0 1\n-1 -1\n0\n", c), c.status)
            << "varnel-dot, room " << c.room << ", flush fails " << c.flushFails;
    }
}

// Writes down what it is told, one word per call; for a pair and an ask,
// also the last line of the dialogue's text at the time, which shows whether
// the listing, or the prompt, came first.
class ObserverLog : public DialogueObserver {
public:
    explicit ObserverLog(const std::ostringstream& text) : text_(text) {}

    void pairAsked(const Graph& g) override {
        calls.push_back("asked of " + std::to_string(g.vertexCount()) + " after \"" + lastLine() +
                        "\"");
    }
    void pairEntered(const Graph& g, int va, int vb, EdgeOutcome outcome) override {
        calls.push_back("pair " + std::to_string(va) + " " + std::to_string(vb) + " " +
                        (outcome == EdgeOutcome::added ? "added" : "refused") + " of " +
                        std::to_string(g.vertexCount()) + " after \"" + lastLine() + "\"");
    }
    void pairsEnded(const Graph& g) override {
        calls.push_back("pairs ended of " + std::to_string(g.vertexCount()));
    }
    void searched(const Graph& g, const Paths& found) override {
        calls.push_back("searched from " + std::to_string(found.getRoot()) + " of " +
                        std::to_string(g.vertexCount()));
    }

    std::vector<std::string> calls;

private:
    std::string lastLine() const {
        std::string text = text_.str();
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text.substr(text.rfind('\n') + 1);
    }

    const std::ostringstream& text_;
};

TEST(Dialogue, ObserverFollowsEachPairAndTheSearch) {
    std::istringstream in("3\n0 1\n1 1\n-1 -1\n2\n");
    std::ostringstream out;
    std::streambuf* const previousIn = std::cin.rdbuf(in.rdbuf());
    std::streambuf* const previousOut = std::cout.rdbuf(out.rdbuf());
    ObserverLog log(out);
    const int status = runDialogue(&log);
    std::cout.rdbuf(previousOut);
    std::cin.rdbuf(previousIn);
    std::cin.clear();
    EXPECT_EQ(status, 0);
    const std::string prompt =
        "Enter 2 vertex IDs (an edge pair), each between 0 and 2 (separated by a space, then "
        "return): ";
    EXPECT_EQ(
        log.calls,
        (std::vector<std::string>{
            "asked of 3 after \"" + prompt + "\"", "pair 0 1 added of 3 after \"2-> \"",
            "asked of 3 after \"" + prompt + "\"", "pair 1 1 refused of 3 after \"2-> \"",
            "asked of 3 after \"" + prompt + "\"", "pairs ended of 3", "searched from 2 of 3"}));
}

// Puts a descriptor in the place of another for one scope.
class DescriptorSwap {
public:
    DescriptorSwap(int fd, int replacement) : fd_(fd), saved_(dup(fd)) { dup2(replacement, fd); }
    ~DescriptorSwap() {
        dup2(saved_, fd_);
        close(saved_);
    }

    DescriptorSwap(const DescriptorSwap&) = delete;
    DescriptorSwap& operator=(const DescriptorSwap&) = delete;

private:
    int fd_;
    int saved_;
};

// A session that leaves its text unflushed and claims success: the console
// still writes the text, and names the write that failed.
TEST(Console, UnflushedWriteThatFailsIsNamedAndMakesTheStatus1) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    int errors[2];
    ASSERT_EQ(pipe(errors), 0);
    std::fflush(stdout);
    int status;
    {
        const DescriptorSwap output(1, full);
        const DescriptorSwap error(2, errors[1]);
        status = runConsole("probe", [] {
            std::cout << "unflushed";
            return 0;
        });
    }
    close(errors[1]);
    close(full);
    char said[256] = {};
    const ssize_t size = read(errors[0], said, sizeof said - 1);
    close(errors[0]);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(std::string(said, size > 0 ? static_cast<std::size_t>(size) : 0),
              "probe: write to standard output failed: No space left on device\n");
}

}  // namespace
