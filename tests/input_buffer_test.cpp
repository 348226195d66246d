#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <istream>
#include <string>
#include <thread>

#include "console/InputBuffer.h"

namespace {

// A pipe whose reading end an InputBuffer reads; the writing end is closed
// once the test's bytes are in.
class PipeInput : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pipe(ends_), 0); }
    void TearDown() override { close(ends_[0]); }

    int readingEnd() const { return ends_[0]; }
    void send(const std::string& bytes) {
        ASSERT_EQ(write(ends_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(ends_[1]);
    }

private:
    int ends_[2] = {-1, -1};
};

// A byte 0xFF at the start of a block is a character, not the end of the input.
TEST_F(PipeInput, ByteFFOpeningABlockIsNoEndOfInput) {
    send(
        "\xff"
        "7");
    InputBuffer buffer(readingEnd());
    std::istream in(&buffer);
    EXPECT_EQ(in.get(), 0xff);
    int value = 0;
    in >> value;
    EXPECT_EQ(value, 7);
    EXPECT_EQ(buffer.error(), 0);
}

// The stream it fails is bad, as an input that has only ended is not.
TEST(InputBuffer, FailedReadIsRememberedAndEndsTheInput) {
    InputBuffer buffer(-1);
    std::istream in(&buffer);
    EXPECT_EQ(in.get(), std::istream::traits_type::eof());
    EXPECT_TRUE(in.bad());
    EXPECT_EQ(buffer.error(), EBADF);
}

TEST_F(PipeInput, EndOfInputLeavesTheStreamGood) {
    send("7");
    InputBuffer buffer(readingEnd());
    std::istream in(&buffer);
    int value = 0;
    in >> value;
    EXPECT_EQ(value, 7);
    EXPECT_EQ(in.get(), std::istream::traits_type::eof());
    EXPECT_FALSE(in.bad());
    EXPECT_EQ(buffer.error(), 0);
}

// A read that a signal interrupts is made again: the input goes on.
TEST_F(PipeInput, ReadInterruptedBySignalsIsRetried) {
    struct sigaction quiet = {};
    quiet.sa_handler = [](int) {};
    struct sigaction previous = {};
    // Without SA_RESTART, so that the blocked read returns EINTR.
    ASSERT_EQ(sigaction(SIGUSR1, &quiet, &previous), 0);
    const pthread_t reader = pthread_self();
    std::thread interrupter([this, reader] {
        for (int i = 0; i < 20; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            pthread_kill(reader, SIGUSR1);
        }
        send("42");
    });
    InputBuffer buffer(readingEnd());
    std::istream in(&buffer);
    int value = 0;
    in >> value;
    interrupter.join();
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(in.bad());
    EXPECT_EQ(buffer.error(), 0);
}

}  // namespace
