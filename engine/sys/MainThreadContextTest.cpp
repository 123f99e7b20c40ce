/*
 * Checks that actions posted from any thread run on the main thread, in order, at the next frame
 * step. Each test posts, steps the world and compares what ran. Draining from another thread must
 * run nothing and leave the action queued.
 */
#include "engine/sys/MainThreadContext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/sys/SysHooks.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Engine;

class MainContext : public ::testing::Test {
protected:
    MainContext() {
        RegisterSysHooks();
        // The queue outlives each test, so leftovers of an earlier one would run here.
        MainThreadContext::Clear();
    }
    // Queued actions may hold references to a test's locals, so none may stay behind.
    ~MainContext() override { MainThreadContext::Clear(); }
    Testing::TestWorld world;
};

TEST_F(MainContext, PostsFromOtherThreadsRunInOrderAtTheNextFrame) {
    EXPECT_TRUE(PlayerLoop::HasSystem("MainThreadContext"));
    std::vector<int> order;
    std::vector<bool> onMain;
    std::thread poster([&] {
        for (int i = 0; i < 5; ++i)
            MainThreadContext::Post([&, i] {
                order.push_back(i);
                onMain.push_back(MainThreadContext::IsMainThread());
            });
    });
    // Joining first makes sure all 5 posts are done before the queue is inspected.
    poster.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(MainThreadContext::PendingCount(), 5u);
    world.Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(onMain, std::vector<bool>(5, true));
}

TEST_F(MainContext, PostedDuringADrainWaitsForTheNextFrameAndFailuresDoNotStopTheRest) {
    std::vector<std::string> log;
    MainThreadContext::Post([&] {
        log.push_back("a");
        // Drain has already taken its batch, so this lands in the emptied queue and runs at the
        // second step.
        MainThreadContext::Post([&] { log.push_back("later"); });
    });
    MainThreadContext::Post([] { throw std::runtime_error("action failed"); });
    MainThreadContext::Post([&] { log.push_back("b"); });
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "later"}));
}

TEST_F(MainContext, DrainOffTheMainThreadRunsNothing) {
    bool ran = false;
    MainThreadContext::Post([&] { ran = true; });
    std::thread([] { MainThreadContext::Drain(); }).join();
    EXPECT_FALSE(ran);
    world.Step();
    EXPECT_TRUE(ran);
}

}  // namespace
