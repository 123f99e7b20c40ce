/*
 * Drives the back-off loaders and retry actions through simulated time and checks when their loads
 * run. The fixture builds a test environment, a host object and an installed scheduler; most load
 * callbacks append the current real time to loads, and the tests compare the gaps between entries
 * with the expected steps. In the back-off loader tests, a ContinueLoad after a load stands for
 * its failure and a StartLoad for the end of a show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "sdk/ads/BackoffRetryScheduler.h"
#include "sdk/ads/loading/AdLoaderBackoff.h"
#include "sdk/ads/loading/AdLoaderBuilder.h"
#include "sdk/ads/loading/BackoffRetryAction.h"
#include "sdk/ads/testing/AdsTestEnvironment.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::ElementsAre;

// Step length in seconds handed to the simulated world. A wait is noticed only at a step, so the
// timing checks allow 2 * kDt = 0.1 s.
constexpr float kDt = 0.05f;

class BackoffRetryTest : public ::testing::Test {
protected:
    BackoffRetryTest() {
        host = Engine::GameObject::Create("ZantryMoxel");
        scheduler = BackoffRetryScheduler::Install(*host);
    }
    // The time scale is global, so the 0 set by one test has to be undone before the next.
    ~BackoffRetryTest() override { Engine::Time::SetTimeScale(1); }

    float Now() const { return Engine::Time::realtimeSinceStartup(); }
    // Steps until `loads` has grown to `count` (or a long while passed).
    bool StepUntilLoads(size_t count) {
        return env.world.StepUntil([&] { return loads.size() >= count; }, 5000, kDt);
    }
    std::vector<float> Gaps() const {
        std::vector<float> gaps;
        for (size_t i = 1; i < loads.size(); ++i) gaps.push_back(loads[i] - loads[i - 1]);
        return gaps;
    }

    Testing::AdsTestEnvironment env;
    Engine::GameObject* host = nullptr;
    BackoffRetryScheduler* scheduler = nullptr;
    std::vector<float> loads;
};

TEST_F(BackoffRetryTest, ConsecutiveFailuresWaitTheGrowingStepsInRealTime) {
    // Paused game time does not hold the retries back.
    Engine::Time::SetTimeScale(0);
    auto loader = AdLoaderBuilder::Create(
        AdLoaderType::Backoff, [&] { loads.push_back(Now()); }, "AdsManager.Interstitial");
    loader->ContinueLoad();
    ASSERT_EQ(loads.size(), 1u) << "the first load runs at once";
    // Load 1 used up the 0 step, so attempts 2 to 9 cover the seven remaining steps and one repeat
    // of the last: 1, 2, 4, 8, 15, 30, 60, 60.
    for (size_t attempt = 2; attempt <= 9; ++attempt) {
        loader->ContinueLoad();  // the load failed
        ASSERT_TRUE(StepUntilLoads(attempt)) << attempt;
    }
    const std::vector<float> expected{1, 2, 4, 8, 15, 30, 60, 60};
    const auto gaps = Gaps();
    ASSERT_EQ(gaps.size(), expected.size());
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 2 * kDt) << i;
    // At scale 0 both clock readings are equal, so the difference is 0 although the last wait took
    // 60 s.
    EXPECT_EQ(dynamic_cast<AdLoaderBackoff&>(*loader).Backoff().LastDelay(), 0.0f)
        << "measured on scaled game time";
    EXPECT_EQ(scheduler->PendingCount(), 0u);
    EXPECT_EQ(env.core.engineLog->Count(
                  "[BackoffRetryScheduler] AdsManager.Interstitial will wait: 1 seconds before "
                  "callback"),
              1u);
    // Eight for nine loads: the first had a delay of 0 and ran without going through the
    // scheduler.
    EXPECT_EQ(env.core.engineLog->Count(
                  "[BackoffRetryScheduler] AdsManager.Interstitial calling callback..."),
              8u);
}

TEST_F(BackoffRetryTest, ARetryDuringAWaitIsAbsorbedAndAShowEndStartsOverAtOnce) {
    auto loader = AdLoaderBuilder::Create(
        AdLoaderType::Backoff, [&] { loads.push_back(Now()); }, "AdsManager.RewardedVideo");
    loader->ContinueLoad();  // t0: load
    loader->ContinueLoad();  // waits 1
    ASSERT_TRUE(StepUntilLoads(2));
    loader->ContinueLoad();  // waits 2
    ASSERT_TRUE(StepUntilLoads(3));
    loader->ContinueLoad();  // waits 4 ...
    // One second into the 4 s wait, so it is still pending when the next two calls arrive.
    env.world.Advance(1, kDt);
    loader->ContinueLoad();  // ... absorbed twice
    loader->ContinueLoad();
    ASSERT_TRUE(StepUntilLoads(4));
    env.world.Advance(10, kDt);
    EXPECT_EQ(loads.size(), 4u) << "one load after the wait";
    loader->ContinueLoad();  // the index moved once: waits 8
    ASSERT_TRUE(StepUntilLoads(5));
    EXPECT_NEAR(Gaps()[2], 4, 2 * kDt);
    // loads[3] is followed by 10 idle seconds and then the 8 s wait. Had the two absorbed calls
    // moved the index as well, that wait would be 30 s.
    EXPECT_NEAR(loads[4] - loads[3], 10 + 8, 2 * kDt);

    // A show ended during the 15 s wait: the wait is cancelled and the load runs at once.
    loader->ContinueLoad();
    env.world.Advance(3, kDt);
    loader->StartLoad();
    EXPECT_EQ(loads.size(), 6u);
    EXPECT_EQ(scheduler->PendingCount(), 0u);
    // 20 s is longer than the 12 s left of the cancelled wait, so a leftover timer would show up
    // as a seventh load.
    env.world.Advance(20, kDt);
    EXPECT_EQ(loads.size(), 6u) << "the cancelled wait never fires";
    loader->ContinueLoad();  // failures start at 1 s again
    ASSERT_TRUE(StepUntilLoads(7));
    // StartLoad used the 0 step and left the index on the 1 s step; the 20 idle seconds come on
    // top.
    EXPECT_NEAR(loads[6] - loads[5], 20 + 1, 2 * kDt);
}

TEST_F(BackoffRetryTest, TheStepsInUseAreTheGivenOnesOrTheDefaults) {
    // A null callback is enough here, since this action is never started.
    EXPECT_EQ(BackoffRetryScheduler::Create(nullptr, "x", {})->Delays(),
              BackoffRetryAction::DefaultDelays());
    EXPECT_THAT(BackoffRetryAction::DefaultDelays(), ElementsAre(0, 1, 2, 4, 8, 15, 30, 60));

    // One step of 5 s: every attempt waits, the first included.
    auto action = BackoffRetryScheduler::Create([&] { loads.push_back(Now()); }, "x", {5});
    const float start = Now();
    action->DelayCall();
    EXPECT_TRUE(loads.empty());
    ASSERT_TRUE(StepUntilLoads(1));
    action->DelayCall();
    ASSERT_TRUE(StepUntilLoads(2));
    EXPECT_NEAR(loads[0] - start, 5, 2 * kDt);
    // A one-entry list keeps the index at 0, so the second wait is again 5 s.
    EXPECT_NEAR(loads[1] - loads[0], 5, 2 * kDt);
}

TEST_F(BackoffRetryTest, SimpleLoadsAtOnceAndManualNever) {
    int simple = 0, manual = 0;
    auto simpleLoader = AdLoaderBuilder::Create(
        AdLoaderType::Simple, [&] { ++simple; }, "s");
    auto manualLoader = AdLoaderBuilder::Create(
        AdLoaderType::Manual, [&] { ++manual; }, "m");
    for (auto* loader : {simpleLoader.get(), manualLoader.get()}) {
        loader->ContinueLoad();
        loader->StartLoad();
        loader->ContinueLoad();
    }
    env.world.Advance(5, kDt);
    EXPECT_EQ(simple, 3);
    EXPECT_EQ(manual, 0);
}

TEST_F(BackoffRetryTest, AThrowingLoadEndsOnlyItsWaitAndTheNextCallGoesOn) {
    bool fail = true;
    auto action = BackoffRetryScheduler::Create(
        [&] {
            loads.push_back(Now());
            if (fail) throw std::runtime_error("load failed hard");
        },
        "AdsManager.Interstitial", {1, 2});
    action->DelayCall();
    ASSERT_TRUE(StepUntilLoads(1));
    EXPECT_FALSE(action->IsWaiting());
    EXPECT_EQ(env.core.engineLog->Count("load failed hard"), 1u) << "the routine's end is logged";
    fail = false;
    // The index moved to the 2 s step when the first wait began, and the wait's identifier was
    // cleared before the callback threw, so this call is not absorbed.
    action->DelayCall();
    ASSERT_TRUE(StepUntilLoads(2));
    EXPECT_NEAR(loads[1] - loads[0], 2, 2 * kDt) << "the next step";

    // A throw on the synchronous first step reaches the caller.
    auto first = BackoffRetryScheduler::Create([] { throw std::runtime_error("now"); }, "x", {});
    EXPECT_THROW(first->DelayCall(), std::runtime_error);
    EXPECT_FALSE(first->IsWaiting());
}

TEST_F(BackoffRetryTest, WithoutASchedulerAWaitIsDroppedWithAnErrorLine) {
    Engine::Object::DestroyImmediate(host);
    EXPECT_EQ(BackoffRetryScheduler::Current(), nullptr);
    auto loader = AdLoaderBuilder::Create(
        AdLoaderType::Backoff, [&] { loads.push_back(Now()); }, "AdsManager.Banner");
    loader->ContinueLoad();
    loader->ContinueLoad();
    // The first call loads at once, as the 0 step needs no scheduler; the second needs 1 s and is
    // dropped. Three seconds would be enough for that load to appear if it were only late.
    env.world.Advance(3, kDt);
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(env.core.engineLog->Count(
                  "[BackoffRetryScheduler] AdsManager.Banner cannot wait: no BackoffRetryScheduler "
                  "exists."),
              1u);

    // The host installs it once.
    auto* newHost = Engine::GameObject::Create("ZantryMoxel");
    auto* installed = BackoffRetryScheduler::Install(*newHost);
    EXPECT_EQ(BackoffRetryScheduler::Install(*newHost), installed);
    EXPECT_EQ(BackoffRetryScheduler::Current(), installed);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
