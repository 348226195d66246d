#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "console/OutputBuffer.h"

namespace {

// A sequenced-packet socket keeps every write a message of its own, so the
// reading end sees exactly how the buffer cut its output into writes.
class WriteRecorder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends_), 0); }
    void TearDown() override {
        close(ends_[0]);
        close(ends_[1]);
    }

    int writingEnd() const { return ends_[1]; }

    std::vector<std::string> writesSoFar() {
        std::vector<std::string> writes;
        std::vector<char> message(1 << 20);
        for (;;) {
            const ssize_t size = recv(ends_[0], message.data(), message.size(), MSG_DONTWAIT);
            if (size < 0) break;
            writes.emplace_back(message.data(), static_cast<std::size_t>(size));
        }
        return writes;
    }

private:
    int ends_[2] = {-1, -1};
};

TEST_F(WriteRecorder, OneWritePerFlushAndNoneForAnEmptyFlush) {
    OutputBuffer buffer(writingEnd());
    std::ostream out(&buffer);
    out << "prompt: " << 42;
    out.flush();
    out.flush();
    out << "a line" << std::endl;
    EXPECT_EQ(writesSoFar(), (std::vector<std::string>{"prompt: 42", "a line\n"}));
}

TEST_F(WriteRecorder, WhatIsPendingLeavesWhenTheBufferGoes) {
    {
        OutputBuffer buffer(writingEnd());
        std::ostream out(&buffer);
        out << "prompt: ";
        EXPECT_TRUE(writesSoFar().empty());
    }
    EXPECT_EQ(writesSoFar(), (std::vector<std::string>{"prompt: "}));
}

TEST_F(WriteRecorder, LineLongerThanTheBufferLeavesInOneWrite) {
    int size = 1 << 20;
    ASSERT_EQ(setsockopt(writingEnd(), SOL_SOCKET, SO_SNDBUF, &size, sizeof size), 0);
    OutputBuffer buffer(writingEnd());
    std::ostream out(&buffer);
    std::string line;
    for (int id = 0; id < 40000; ++id) {
        out << id << ", ";
        line += std::to_string(id) + ", ";
    }
    out << std::endl;
    EXPECT_EQ(writesSoFar(), (std::vector<std::string>{line + "\n"}));
}

TEST(OutputBuffer, FailedWriteIsRememberedAndFailsTheStream) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    {
        OutputBuffer buffer(full);
        std::ostream out(&buffer);
        EXPECT_EQ(buffer.error(), 0);
        out << "lost" << std::endl;
        EXPECT_TRUE(out.bad());
        EXPECT_EQ(buffer.error(), ENOSPC);
    }
    close(full);
}

// Once a write has failed, nothing more leaves, even when the descriptor
// would take it again: the output keeps no hole in its middle.
TEST(OutputBuffer, NothingLeavesAfterAFailedWrite) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    for (const int end : ends) ASSERT_EQ(fcntl(end, F_SETFL, O_NONBLOCK), 0);
    const std::string block(1 << 12, 'x');
    while (write(ends[1], block.data(), block.size()) > 0) {
    }
    {
        OutputBuffer buffer(ends[1]);
        std::ostream out(&buffer);
        out << "refused" << std::flush;
        EXPECT_EQ(buffer.error(), EAGAIN);
        std::vector<char> drained(1 << 12);
        while (read(ends[0], drained.data(), drained.size()) > 0) {
        }
        out.clear();
        out << "after" << std::flush;
        EXPECT_TRUE(out.bad());
    }
    close(ends[1]);
    char rest[16];
    EXPECT_EQ(read(ends[0], rest, sizeof rest), 0);
    close(ends[0]);
}

// A write that a signal interrupts, on a pipe that nobody drains yet, is
// made again: the whole text arrives.
TEST(OutputBuffer, WriteInterruptedBySignalsIsRetried) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    struct sigaction quiet = {};
    quiet.sa_handler = [](int) {};
    struct sigaction previous = {};
    // Without SA_RESTART, so that the blocked write returns EINTR.
    ASSERT_EQ(sigaction(SIGUSR1, &quiet, &previous), 0);
    const std::string text(1 << 20, 'x');
    const pthread_t writer = pthread_self();
    std::string received;
    std::thread interrupterAndReader([&] {
        for (int i = 0; i < 20; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            pthread_kill(writer, SIGUSR1);
        }
        std::vector<char> block(1 << 16);
        ssize_t size;
        while ((size = read(ends[0], block.data(), block.size())) > 0) {
            received.append(block.data(), static_cast<std::size_t>(size));
        }
    });
    {
        OutputBuffer buffer(ends[1]);
        std::ostream out(&buffer);
        out << text << std::flush;
        EXPECT_FALSE(out.bad());
        EXPECT_EQ(buffer.error(), 0);
    }
    close(ends[1]);
    interrupterAndReader.join();
    close(ends[0]);
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_EQ(received.size(), text.size());
}

// A put area just past what an int counts, over memory that is never touched,
// so that no line of that length has to be written.
class LongPutArea : public OutputBuffer {
public:
    LongPutArea() : OutputBuffer(-1) {}
    ~LongPutArea() override { setp(nullptr, nullptr); }

    LongPutArea(const LongPutArea&) = delete;
    LongPutArea& operator=(const LongPutArea&) = delete;

    using OutputBuffer::advancePut;
    void span(char* begin, std::ptrdiff_t size) { setp(begin, begin + size); }
    std::ptrdiff_t used() const { return pptr() - pbase(); }
};

TEST(OutputBuffer, PutPointerMovesPastTheLargestInt) {
    constexpr std::ptrdiff_t size = std::ptrdiff_t{std::numeric_limits<int>::max()} + 64;
    const std::unique_ptr<char[]> memory(new char[size]);
    LongPutArea area;
    area.span(memory.get(), size);
    area.advancePut(size - 32);
    EXPECT_EQ(area.used(), size - 32);
    area.advancePut(5);
    EXPECT_EQ(area.used(), size - 27);
}

}  // namespace
