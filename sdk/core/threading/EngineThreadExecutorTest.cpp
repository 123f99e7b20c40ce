#include "sdk/core/threading/EngineThreadExecutor.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Internal::Utils {
namespace {

using Core::Testing::SdkCoreTestEnvironment;

class EngineThreadExecutorTest : public ::testing::Test {
protected:
    EngineThreadExecutorTest() { EngineThreadExecutor::Initialize(); }
    ~EngineThreadExecutorTest() override {
        world.Step(1);
    }  // nothing left queued for the next test

    static void FromWorker(std::function<void()> action) {
        std::thread([&] { EngineThreadExecutor::Execute(std::move(action)); }).join();
    }
    static int ExecutorObjects() {
        int n = 0;
        for (const auto& go : ::Engine::World::objects())
            if (go->IsAlive() && go->name == EngineThreadExecutor::kObjectName) ++n;
        return n;
    }

    ::Engine::Testing::TestWorld world;
    SdkCoreTestEnvironment env;
};

TEST_F(EngineThreadExecutorTest, MainThreadRunsAtOnceAndWorkersAtTheNextFrame) {
    std::vector<std::string> ran;
    EngineThreadExecutor::Execute([&] { ran.push_back("main"); });
    EXPECT_EQ(ran, std::vector<std::string>{"main"});
    FromWorker([&] { ran.push_back("worker"); });
    EXPECT_EQ(ran.size(), 1u);
    world.Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"main", "worker"}));
}

TEST_F(EngineThreadExecutorTest, QueuedActionsRunInOrderAndAFailureStopsNoOther) {
    std::vector<std::string> ran;
    FromWorker([] { throw std::runtime_error("boom"); });
    FromWorker([&] { ran.push_back("second"); });
    world.Step(1);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_EQ(env.engineLog->Texts(),
              std::vector<std::string>{"ZantryMoxelLogger.Main: [EngineThreadExecutor] Exception "
                                       "during queued event execution: std.runtime_error: boom"});
    EXPECT_EQ(env.engineLog->Lines()[0].type, ::Engine::LogType::Error);
}

TEST_F(EngineThreadExecutorTest, WorkQueuedDuringADrainOrInUpdateWaitsForTheNextFrame) {
    std::vector<std::string> ran;
    FromWorker([&] {
        ran.push_back("first");
        EngineThreadExecutor::ExecuteInUpdate([&] { ran.push_back("queued by first"); });
    });
    EngineThreadExecutor::ExecuteInUpdate([&] { ran.push_back("in update"); });
    EXPECT_TRUE(ran.empty());
    world.Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "in update"}));
    world.Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "in update", "queued by first"}));
}

TEST_F(EngineThreadExecutorTest, InitializeMakesOneObjectAndKeepsTheMainThread) {
    EngineThreadExecutor::Initialize();
    std::thread([] { EngineThreadExecutor::Initialize(); }).join();
    EXPECT_EQ(ExecutorObjects(), 1);
    EXPECT_TRUE(EngineThreadExecutor::IsInitialized());
    EXPECT_TRUE(EngineThreadExecutor::IsMainThread());
    bool worker = true;
    std::thread([&] { worker = EngineThreadExecutor::IsMainThread(); }).join();
    EXPECT_FALSE(worker);
}

TEST_F(EngineThreadExecutorTest, AGoneComponentKeepsTheQueueUntilTheNextOneExists) {
    ::Engine::World::DestroyImmediate(
        ::Engine::GameObject::Find(EngineThreadExecutor::kObjectName));
    EXPECT_FALSE(EngineThreadExecutor::IsInitialized());
    int ran = 0;
    FromWorker([&] { ++ran; });
    world.Step(2);
    EXPECT_EQ(ran, 0);
    EngineThreadExecutor::Initialize();
    world.Step(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(EngineThreadExecutorTest, SafeExecuteLogsTheFailure) {
    EngineThreadExecutor::SafeExecute([] { throw ::Engine::InvalidOperationException("no"); });
    EXPECT_EQ(env.engineLog->Texts(),
              std::vector<std::string>{"ZantryMoxelLogger.Main: [EngineThreadExecutor] "
                                       "Engine.InvalidOperationException: no"});
}

TEST_F(EngineThreadExecutorTest, ManyThreadsQueueWhileTheMainThreadDrains) {
    std::atomic<int> ran{0};
    constexpr int kThreads = 4, kActions = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kActions; ++i) EngineThreadExecutor::Execute([&] { ++ran; });
        });
    for (int i = 0; i < 20; ++i) world.Step(1);
    for (auto& t : threads) t.join();
    world.Step(1);
    EXPECT_EQ(ran.load(), kThreads * kActions);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Utils
