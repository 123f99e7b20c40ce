/*
 * Tests the polling provider in real time against an overridden reachability flag and a simulated
 * pause. Each test records the events raised, changes the flag or the pause state, and steps the
 * world until an expected count is reached or a set time has passed. Waits of a set length show
 * that no event comes, so they span many polling periods.
 */
#include "sdk/core/net/ApplicationReachabilityProvider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/SysHooks.h"
#include "sdk/core/lifecycle/EngineLifecycleService.h"
#include "sdk/core/testing/RealTimeStepping.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Core::Net {
namespace {

using ::Engine::Application;
using ::Engine::NetworkReachability;
using Testing::StepFor;
using Testing::StepUntil;
using namespace std::chrono_literals;

class ApplicationReachabilityProviderTest : public ::testing::Test {
protected:
    ApplicationReachabilityProviderTest() {
        ::Engine::RegisterSysHooks();
        ::Engine::MainThreadContext::Clear();
    }
    // The pause and the main-thread queue are reached through static calls, so they are reset
    // here, or one test's leftovers could reach the next.
    ~ApplicationReachabilityProviderTest() override {
        ::Engine::Player::SetPause(false);
        ::Engine::MainThreadContext::Clear();
    }
    void Record(ApplicationReachabilityProvider& provider) {
        provider.OnConnectivityChanged().Add([this](NetworkState state) {
            events.push_back(state);
            // Never set back to false, so a single call on the wrong thread among many still shows
            // at the end.
            if (!::Engine::MainThreadContext::IsMainThread()) offMainThread = true;
        });
    }

    ::Engine::Testing::TestWorld world;
    Testing::SdkCoreTestEnvironment env;
    std::shared_ptr<Engine::EngineLifecycleService> lifecycle =
        std::make_shared<Engine::EngineLifecycleService>();
    std::vector<NetworkState> events;
    bool offMainThread = false;
};

TEST_F(ApplicationReachabilityProviderTest,
       EitherReachableKindIsConnectedAndChecksRunOnTheMainThread) {
    ApplicationReachabilityProvider provider(20, lifecycle);
    Record(provider);
    Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
    provider.StartMonitoring();
    // An event comes even though the flag has not changed since the start, because the provider
    // leaves Unknown for Disconnected.
    ASSERT_TRUE(StepUntil(world, [&] { return events.size() == 1; }));
    EXPECT_EQ(events.back(), NetworkState::Disconnected);

    Application::SetInternetReachabilityOverride(
        NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_TRUE(StepUntil(world, [&] { return events.size() == 2; }));
    EXPECT_EQ(events.back(), NetworkState::Connected);
    // Carrier data to local network is no change of state.
    Application::SetInternetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    // About seven periods of 20 ms, time enough for a wrong third event to appear.
    StepFor(world, 150ms);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(offMainThread);

    provider.StopMonitoring();
    EXPECT_FALSE(provider.IsMonitoring());
    Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
    StepFor(world, 150ms);
    EXPECT_EQ(events.size(), 2u);
    // The flag now says NotReachable, but stopping keeps the last checked state and does not go
    // back to Unknown.
    EXPECT_EQ(provider.CurrentState(), NetworkState::Connected);
}

TEST_F(ApplicationReachabilityProviderTest, PauseStopsThePollAndResumeChecksAtOnce) {
    // A short period: while paused nothing is checked although many ticks would be due.
    ApplicationReachabilityProvider fast(20, lifecycle);
    Record(fast);
    fast.StartMonitoring();
    // This first answer has to be Connected for the second event below to come, since a repeated
    // state raises none.
    ASSERT_TRUE(StepUntil(world, [&] { return events.size() == 1; }));
    ::Engine::Player::SetPause(true);
    Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
    StepFor(world, 300ms);
    EXPECT_EQ(events.size(), 1u);
    ::Engine::Player::SetPause(false);
    ASSERT_TRUE(StepUntil(world, [&] { return events.size() == 2; }));
    EXPECT_EQ(events.back(), NetworkState::Disconnected);
    // Both providers record into the same list, so this one must be silent before the next is
    // counted.
    fast.StopMonitoring();

    // A period far longer than the wait: only the resume's own check can see the change.
    events.clear();
    ApplicationReachabilityProvider slow(60000, lifecycle);
    Record(slow);
    slow.StartMonitoring();  // due at once
    // The flag is still NotReachable from above, so this first event is Disconnected and the later
    // switch to the local network counts as a change.
    ASSERT_TRUE(StepUntil(
        world, [&] { return events.size() == 1; }, 5s));
    ::Engine::Player::SetPause(true);
    Application::SetInternetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    ::Engine::Player::SetPause(false);
    ASSERT_TRUE(StepUntil(
        world, [&] { return events.size() == 2; }, 5s));
    EXPECT_EQ(events.back(), NetworkState::Connected);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Net
