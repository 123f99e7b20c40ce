// A recording killed mid-way in one life is resumed and completed by the next. Its own test
// binary: the first life is a forked child, which needs a process whose worker and network
// threads have not started yet.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/testing/ChildProcess.h"
#include "sdk/replay/core/PendingReplayLog.h"
#include "vendor/ostrim-native/ReplayTestWorld.h"

namespace OstrimNative::Testing {
namespace {

class ReplayDriverTest : public ::testing::Test {
protected:
    Engine::Testing::TempDir data;
    ServiceLog service;
    LoopbackServer server;  // last: its handler reads the members above
};

TEST_F(ReplayDriverTest, AKilledRecordingIsResumedAndCompletedByTheNextLife) {
    Serve(server, service);
    const std::string base = server.Url("");
    const std::string dataDir = data.path();
    // The server's threads are left to finish starting: a fork while one of them allocates
    // hands the child an allocator lock that nobody releases (seen under AddressSanitizer).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Engine::Testing::ChildOutcome child = Engine::Testing::RunInChild(
        [&](std::string& output) {
            ReplayDriverWorld run(base, dataDir);
            // The replay is never opened in this life: the row holds only its upload id.
            run.native->Script(Op::StartReplay, {true, false, std::chrono::seconds(30)});
            run.Install();
            Ostrim::Log("game_launch");
            const std::string log = OstrimCore::PendingReplayLog::PathIn(run.folder);
            if (!run.FramesUntil([&] { return fs::exists(log); }, 3000)) {
                output = "no row reached the log";
                return;
            }
            std::raise(SIGKILL);
        },
        60);
    ASSERT_FALSE(child.exited) << child.output;
    ASSERT_NE(child.why.find("signal 9"), std::string::npos) << child.why;
    ASSERT_TRUE(child.output.empty()) << child.output;
    ASSERT_EQ(service.Count("/v1/uploads"), 1u);

    ReplayDriverWorld run(base, dataDir);
    run.Install();
    ASSERT_TRUE(run.FramesUntil(
        [&] {
            return service.Count("/v1/uploads/flush") == 1 &&
                   !fs::exists(OstrimCore::PendingReplayLog::PathIn(run.folder));
        },
        600));
    std::vector<Op> metadata = run.native->Calls();
    std::erase_if(metadata, [](Op op) {
        return op != Op::StartReplay && op != Op::CompleteReplay && op != Op::FlushUploads &&
               op != Op::CreateMultipart;
    });
    EXPECT_EQ(metadata, (std::vector<Op>{Op::StartReplay, Op::CompleteReplay, Op::FlushUploads}));
    EXPECT_EQ(service.Count("/complete"), 1u);
    EXPECT_EQ(service.Count("/v1/uploads"), 1u);
}

}  // namespace
}  // namespace OstrimNative::Testing
