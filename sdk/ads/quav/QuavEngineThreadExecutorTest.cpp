#include "sdk/ads/quav/QuavEngineThreadExecutor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "sdk/ads/quav/QuavTestSupport.h"

namespace {
using Zantry::QUAV::Internal::QuavEngineThreadExecutor;
using Zantry::QUAV::Testing::EngineLogCapture;

QuavEngineThreadExecutor* LiveExecutor() {
    return Engine::World::FindFirstObjectByType<QuavEngineThreadExecutor>(true);
}

class QuavExecutorTest : public ::testing::Test {
protected:
    // Each test starts without an executor; the static queue is drained by the previous
    // test's world before it goes.
    Engine::Testing::TestWorld world;
};

TEST_F(QuavExecutorTest, AnActionFromAnotherThreadBeforeCreationRunsAtTheFirstFrameAfterIt) {
    ASSERT_EQ(LiveExecutor(), nullptr);
    std::vector<std::thread::id> ranOn;
    std::thread([&] {
        QuavEngineThreadExecutor::Execute([&] { ranOn.push_back(std::this_thread::get_id()); });
    }).join();
    world.Step(2);
    EXPECT_TRUE(ranOn.empty()) << "no executor yet, so nothing drains";

    QuavEngineThreadExecutor::InitializeIfNeeded();
    ASSERT_NE(LiveExecutor(), nullptr);
    world.Step(1);
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());
}

TEST_F(QuavExecutorTest, NothingIsCreatedWhileNotPlayingAndQueuedActionsWait) {
    Engine::Application::SetPlaying(false);
    QuavEngineThreadExecutor::InitializeIfNeeded();
    Engine::Application::SetPlaying(true);
    EXPECT_EQ(LiveExecutor(), nullptr);

    int runs = 0;
    QuavEngineThreadExecutor::ExecuteOnUpdate([&] { ++runs; });
    world.Step(1);
    EXPECT_EQ(runs, 0);
    QuavEngineThreadExecutor::InitializeIfNeeded();
    world.Step(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(QuavExecutorTest, TheHiddenObjectSurvivesLoadsAndIsCreatedOnce) {
    QuavEngineThreadExecutor::InitializeIfNeeded();
    QuavEngineThreadExecutor::InitializeIfNeeded();
    auto executors = Engine::World::FindObjectsByType<QuavEngineThreadExecutor>(true);
    ASSERT_EQ(executors.size(), 1u);
    Engine::GameObject* object = executors[0]->gameObject();
    EXPECT_EQ(object->name, "QuavEngineThreadExecutor");
    EXPECT_EQ(object->hideFlags, Engine::HideFlags::HideAndDontSave);
    EXPECT_TRUE(object->isKeptAcrossLoads());
    EXPECT_TRUE(QuavEngineThreadExecutor::IsMainThread());
    bool otherThreadIsMain = true;
    std::thread([&] { otherThreadIsMain = QuavEngineThreadExecutor::IsMainThread(); }).join();
    EXPECT_FALSE(otherThreadIsMain);
}

TEST_F(QuavExecutorTest, ADestroyedExecutorIsReplacedAndTheQueueCarriesOver) {
    QuavEngineThreadExecutor::InitializeIfNeeded();
    Engine::Object::DestroyImmediate(LiveExecutor()->gameObject());
    int runs = 0;
    QuavEngineThreadExecutor::ExecuteOnUpdate([&] { ++runs; });
    world.Step(1);
    EXPECT_EQ(runs, 0);
    QuavEngineThreadExecutor::InitializeIfNeeded();
    world.Step(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(QuavExecutorTest, ActionsRunInQueueOrderAndAThrowingOneIsLoggedWithoutStoppingTheNext) {
    QuavEngineThreadExecutor::InitializeIfNeeded();
    auto log = EngineLogCapture::Install();
    std::vector<int> order;
    QuavEngineThreadExecutor::ExecuteOnUpdate([&] {
        order.push_back(1);
        throw std::runtime_error("boom");
    });
    QuavEngineThreadExecutor::ExecuteOnUpdate([&] { order.push_back(2); });
    QuavEngineThreadExecutor::ExecuteOnUpdate(nullptr);
    EXPECT_TRUE(order.empty()) << "ExecuteOnUpdate always waits for the frame";
    world.Step(1);
    log->Uninstall();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(log->Count(Engine::LogType::Error,
                         "[QuavEngineThreadExecutor] Exception during event execution: "
                         "std::runtime_error: boom"),
              1u);
}

TEST_F(QuavExecutorTest, ExecuteRunsAtOnceOnTheMainThreadAndWorkQueuedByAnActionWaitsAFrame) {
    QuavEngineThreadExecutor::InitializeIfNeeded();
    int now = 0;
    QuavEngineThreadExecutor::Execute([&] { ++now; });
    EXPECT_EQ(now, 1);

    std::vector<int> frames;
    int frame = 0;
    QuavEngineThreadExecutor::ExecuteOnUpdate([&] {
        frames.push_back(frame);
        QuavEngineThreadExecutor::ExecuteOnUpdate([&] { frames.push_back(frame); });
    });
    for (frame = 1; frame <= 3; ++frame) world.Step(1);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

}  // namespace
