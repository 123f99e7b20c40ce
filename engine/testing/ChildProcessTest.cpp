/*
 * The tests fork real children through RunInChild and check what comes back: the complete output
 * of one that succeeds, and the reason given for those that exit, are killed, time out or throw.
 */
#include "engine/testing/ChildProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace {

using Engine::Testing::RunInChild;

TEST(RunInChild, HandsBackEverythingTheChildWrote) {
    // Larger than a pipe's buffer: the parent must drain it while the child writes.
    const std::string big(3 << 20, 'x');
    // 3 << 20 is 3145728 bytes, so 3145731 are expected; the "end" marker shows that the tail
    // arrived too.
    auto outcome = RunInChild([&big](std::string& out) { out = big + "end"; });
    EXPECT_TRUE(outcome.exited) << outcome.why;
    EXPECT_EQ(outcome.output.size(), big.size() + 3);
    EXPECT_EQ(outcome.output.substr(big.size()), "end");
}

// On Linux, signal 9 is SIGKILL and 14 is SIGALRM, which ends the child stuck in pause() after one
// second.
TEST(RunInChild, TellsHowAChildThatDidNotFinishEnded) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> body;
        unsigned alarm;
        std::string why;
    } cases[] = {
        {"exit status", [](std::string&) { _exit(3); }, 0, "the child exited with status 3"},
        {"signal", [](std::string&) { std::raise(SIGKILL); }, 0, "the child died of signal 9"},
        {"alarm", [](std::string&) { pause(); }, 1, "the child died of signal 14"},
        {"exception",
         [](std::string&) { throw std::runtime_error("no context"); },
         0,
         "the child threw: no context"},
    };
    for (const auto& c : cases) {
        auto outcome = RunInChild(c.body, c.alarm);
        EXPECT_FALSE(outcome.exited) << c.name;
        EXPECT_EQ(outcome.why, c.why) << c.name;
    }
}

}  // namespace
