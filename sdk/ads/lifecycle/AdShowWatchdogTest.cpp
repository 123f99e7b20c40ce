/*
 * Tests the code that resolves lost full-screen shows and the pieces around it: the watchdog, the
 * reward fallback, the app-cycle relay and the iOS safe-area refresh. The timed tests step the
 * world in 0.1 s frames and inject focus or pause changes between frames. They set zero just
 * before arming, run to points counted from it, and compare when the callback fired. Watchdog and
 * test listeners share one relay, so its listener count shows whether a registration was left
 * behind.
 */
#include "sdk/ads/lifecycle/AdShowWatchdog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/sys/MainThreadContext.h"
#include "sdk/ads/lifecycle/AdsEngineBehaviour.h"
#include "sdk/ads/lifecycle/IosSafeAreaRefresh.h"
#include "sdk/ads/lifecycle/RewardTerminalFallback.h"
#include "sdk/ads/testing/AdsTestEnvironment.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::ElementsAre;

// A resolution can only fall on a frame, so it may come up to one step after the exact time; the
// tolerances below allow for this.
constexpr float kDt = 0.1f;

class AdShowWatchdogTest : public ::testing::Test {
protected:
    float Now() const { return Engine::Time::realtimeSinceStartup(); }
    // Steps frames until `until` seconds of real time since the test's zero.
    void RunTo(float until) {
        while (Now() < zero + until - 1e-4f) env.world.Step(1, kDt);
    }

    Testing::AdsTestEnvironment env;
    // Must be set before RunTo, which counts from it; the clock runs on from one case to the next.
    float zero = 0;
};

// A watch scripted as focus changes at given seconds after arming; the case gives when the
// lost show is resolved (none: never within the script) and whether the ad took the screen.
TEST_F(AdShowWatchdogTest, ALostShowResolvesAfterTenContinuouslyFocusedSeconds) {
    struct Step {
        float at;
        std::function<void()> act;
    };
    auto focus = [](bool f) { return [f] { Engine::Player::SetFocus(f); }; };
    auto pause = [](bool p) { return [p] { Engine::Player::SetPause(p); }; };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float runUntil;
        std::optional<float> resolvedAt;
        bool tookScreen;
    };
    // Focus is lost at 8, 16 and so on up to 56 s and returns 0.1 s later, so a focused stretch
    // lasts at most 8 s and the 10 s grace is never reached.
    std::vector<Step> flicker;
    for (float t = 8; t < 60; t += 8) {
        flicker.push_back({t, focus(false)});
        flicker.push_back({t + kDt, focus(true)});
    }
    // The expected time is the last return of focus plus 10 s: 32 + 10 = 42 and 3 + 10 = 13, or
    // plain 10 when focus never leaves.
    const std::vector<Case> cases = {
        {"always focused", {}, 20, 10.0f, false},
        {"the ad's activity for 30 s", {{2, focus(false)}, {32, focus(true)}}, 60, 42.0f, true},
        {"paused and resumed", {{1, pause(true)}, {3, pause(false)}}, 20, 13.0f, true},
        {"a one-frame focus loss every 8 s", flicker, 60, std::nullopt, true},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<float, bool>> resolutions;
        AdShowWatchdog watchdog("AdsManager.Interstitial", [&](bool took) {
            resolutions.push_back({Now() - zero, took});
        });
        zero = Now();
        watchdog.Arm();
        for (const Step& step : c.steps) {
            RunTo(step.at);
            step.act();
        }
        RunTo(c.runUntil);
        if (c.resolvedAt) {
            ASSERT_EQ(resolutions.size(), 1u) << c.name;
            EXPECT_GE(resolutions[0].first, *c.resolvedAt - 1e-3f) << c.name;
            EXPECT_LE(resolutions[0].first, *c.resolvedAt + kDt + 1e-3f) << c.name;
            EXPECT_EQ(resolutions[0].second, c.tookScreen) << c.name;
            EXPECT_FALSE(watchdog.IsArmed()) << c.name;
        } else {
            EXPECT_TRUE(resolutions.empty()) << c.name;
            EXPECT_EQ(watchdog.AdTookScreen(), c.tookScreen) << c.name;
            // An unresolved watch is still registered; without this the listener count below would
            // be 1.
            watchdog.Disarm();
        }
        EXPECT_EQ(AdsEngineBehaviour::Instance().ListenerCount(), 0u) << c.name;
    }
    // Two, because only the second and third cases resolve with the screen taken: the first logs
    // False and the last logs nothing.
    EXPECT_EQ(env.core.engineLog->Count(
                  "[AdsManager.Interstitial] No terminal event within 10s of continuously focused "
                  "time after a fullscreen show - forcing resolution of the lost show (ad took "
                  "the screen: True)."),
              2u);
}

TEST_F(AdShowWatchdogTest, OnlyTheNewestArmingCanResolve) {
    std::vector<float> resolutions;
    AdShowWatchdog watchdog("AdsManager.RewardedVideo",
                            [&](bool) { resolutions.push_back(Now() - zero); });
    zero = Now();
    watchdog.Arm();
    RunTo(5);
    watchdog.Disarm();
    watchdog.Arm();  // same frame: the first watch must end without resolving
    RunTo(30);
    ASSERT_THAT(resolutions, ::testing::SizeIs(1));
    // Counted from the second arming: 5 + 10 = 15. The first watch, had it lived on, would have
    // fired at 10.
    EXPECT_NEAR(resolutions[0], 15, kDt + 1e-3f);

    // Disarmed for good: nothing, ever.
    watchdog.Arm();
    RunTo(32);
    watchdog.Disarm();
    RunTo(60);
    EXPECT_EQ(resolutions.size(), 1u);

    // A watchdog that goes away mid-watch never calls its owner.
    {
        // The -1 marks a call that must not come. Armed at 60 s and destroyed at 62, the watch
        // would have been due at 70, inside the run to 80.
        AdShowWatchdog shortLived("x", [&](bool) { resolutions.push_back(-1); });
        shortLived.Arm();
        RunTo(62);
    }
    RunTo(80);
    EXPECT_EQ(resolutions.size(), 1u);
}

TEST_F(AdShowWatchdogTest, TheRewardFallbackResolvesSixtySecondsAfterTheNewestReward) {
    std::vector<float> resolutions;
    RewardTerminalFallback fallback("AdsManager.RewardedVideo",
                                    [&] { resolutions.push_back(Now() - zero); });
    zero = Now();
    fallback.Arm();
    RunTo(59);
    fallback.Disarm();  // the close came in time
    RunTo(130);
    EXPECT_TRUE(resolutions.empty());

    zero = Now();
    fallback.Arm();
    RunTo(30);
    fallback.Arm();  // a new reward restarts the grace
    RunTo(200);
    ASSERT_EQ(resolutions.size(), 1u);
    // The second reward came at 30 s, so 30 + 60 = 90; a grace kept from the first would have
    // ended at 60.
    EXPECT_NEAR(resolutions[0], 90, kDt + 1e-3f);
    EXPECT_FALSE(fallback.IsArmed());
    EXPECT_EQ(env.core.engineLog->Count(
                  "[AdsManager.RewardedVideo] No terminal event within 60s of the reward event - "
                  "forcing resolution of the lost show with the earned reward."),
              1u);
}

struct RecordingListener final : IAppCycleListener {
    explicit RecordingListener(std::vector<std::string>& log, bool throws = false)
        : log(log), throws(throws) {}
    void OnApplicationFocus(bool f) override { Note(std::string("focus:") + (f ? "1" : "0")); }
    void OnApplicationPause(bool p) override { Note(std::string("pause:") + (p ? "1" : "0")); }
    void OnApplicationQuit() override { Note("quit"); }
    // Records before throwing, so the log shows that the call reached a failing listener too.
    void Note(const std::string& what) {
        log.push_back(what);
        if (throws) throw std::runtime_error("listener failed");
    }
    std::vector<std::string>& log;
    bool throws;
};

TEST_F(AdShowWatchdogTest, TheRelayGuardsEachListenerAndHoldsThemWeakly) {
    std::vector<std::string> log;
    auto thrower = std::make_shared<RecordingListener>(log, true);
    auto listener = std::make_shared<RecordingListener>(log);
    auto& relay = AdsEngineBehaviour::Instance();
    relay.Register(thrower);
    relay.Register(listener);
    // Registering the same listener again must change nothing: the count stays 2 and it is called
    // once per event.
    relay.Register(listener);
    EXPECT_EQ(relay.ListenerCount(), 2u);
    Engine::Player::SetFocus(false);
    Engine::Player::SetPause(true);
    relay.OnApplicationQuit();
    // Each event appears twice, once from each listener, so the exception from one did not keep
    // the other from its call.
    EXPECT_THAT(log, ElementsAre("focus:0", "focus:0", "pause:1", "pause:1", "quit", "quit"));
    EXPECT_EQ(env.core.engineLog->Count(
                  "[SafeInvoker] Exception while invoking OnApplicationPause on listener: "),
              1u);

    log.clear();
    // The test held the one strong reference, so the thrower is gone without an Unregister; the
    // other listener stays alive and is removed by its pointer.
    thrower.reset();
    relay.Unregister(listener.get());
    Engine::Player::SetFocus(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(relay.ListenerCount(), 0u);
    EXPECT_TRUE(relay.gameObject()->isKeptAcrossLoads());
}

TEST_F(AdShowWatchdogTest, AnInactiveHostStillRunsRoutinesAndDelayedActions) {
    auto& relay = AdsEngineBehaviour::Instance();
    relay.gameObject()->SetActive(false);
    int ran = 0;
    // The counter is a parameter, not a capture: captures live in the lambda object, a temporary
    // gone before the coroutine resumes, while parameters are kept in the coroutine's frame.
    relay.InvokeCoroutine([](int& counter) -> Engine::Routine {
        co_await Engine::NextFrame();
        ++counter;
    }(ran));
    EXPECT_EQ(env.core.engineLog->Count("[AdsEngineBehaviour] Host was inactive or disabled when "
                                        "starting a coroutine; re-activating it."),
              1u);
    EXPECT_TRUE(relay.isActiveAndEnabled());
    env.world.Step(2);
    EXPECT_EQ(ran, 1);

    // A disabled host: the delayed action goes through a timer task on the main thread.
    relay.SetEnabled(false);
    relay.InvokeAfter([&] { ++ran; }, 0);
    // The timer works in real time, so the loop sleeps and drains the main thread's queue instead
    // of stepping frames. It gives up after 500 rounds of 2 ms, about a second.
    for (int i = 0; i < 500 && ran < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Engine::MainThreadContext::Drain();
    }
    EXPECT_EQ(ran, 2);
}

TEST_F(AdShowWatchdogTest, SafeAreaRefreshIsForLandscapeOnlyGames) {
    using O = Engine::ScreenOrientation;
    // A fixed orientation decides alone, whatever the allowed flags say. With AutoRotation these
    // rows expect true when a landscape side is allowed and portrait is not; allowing nothing
    // gives false.
    const struct {
        O orientation;
        bool left, right, portrait, upsideDown, expected;
    } cases[] = {
        {O::LandscapeLeft, false, false, true, true, true},
        {O::LandscapeRight, false, false, false, false, true},
        {O::Portrait, true, true, false, false, false},
        {O::AutoRotation, true, false, false, false, true},
        {O::AutoRotation, true, false, true, false, false},
        {O::AutoRotation, false, false, false, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IosSafeAreaRefresh::IsLandscapeOnlyGame(c.orientation, c.left, c.right,
                                                          c.portrait, c.upsideDown),
                  c.expected)
            << static_cast<int>(c.orientation) << c.left << c.portrait;

    int requests = 0;
    IosSafeAreaRefresh::Requested().Add([&] { ++requests; });
    IosSafeAreaRefresh::Requested().Add([] { throw std::runtime_error("layout failed"); });
    const O before = Engine::Screen::orientation();
    // Initialize has to see a landscape game; the orientation is put back right after it so that
    // the change does not reach other code.
    Engine::Screen::SetOrientation(O::LandscapeLeft);
    IosSafeAreaRefresh::Initialize();
    Engine::Screen::SetOrientation(before);
    EXPECT_TRUE(IosSafeAreaRefresh::Enabled());
    IosSafeAreaRefresh::RequestAfterFullscreenAdClosed();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(env.core.engineLog->Count("[IosSafeAreaRefresh] Safe area refresh observer failed: "),
              1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
