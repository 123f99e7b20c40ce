/*
 * Checks which provider the service picks, how it filters and holds back changes, and that events
 * reach subscribers on the main thread. Several tests drive a fake provider through Raise and
 * compare the recorded events with an expected list; others run the Android and iOS providers
 * themselves. Changes raised on another thread show up only after the test steps the world, which
 * runs the posted work. The fixture resets the global pause, plugin and main-thread state around
 * each test.
 */
#include "sdk/core/net/ConnectivityService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "engine/android/AndroidSettings.h"
#include "engine/android/AndroidTestScope.h"
#include "engine/core/Engine.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/SysHooks.h"
#include "sdk/core/lifecycle/EngineLifecycleService.h"
#include "sdk/core/net/AndroidConnectivityProvider.h"
#include "sdk/core/net/ApplicationReachabilityProvider.h"
#include "sdk/core/net/ConnectivityProbeProvider.h"
#include "sdk/core/net/IosConnectivityProvider.h"
#include "sdk/core/settings/CoreSettings.h"
#include "sdk/core/testing/RealTimeStepping.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "vendor/android-plugins/AndroidPlugins.h"
#include "vendor/android-plugins/PluginSettings.h"

namespace Zantry::Moxel::Core::Net {
namespace {

using Settings::CoreSettings;
using Testing::SdkCoreTestEnvironment;
using Testing::StepUntil;
using Vendor::AndroidPlugins::PluginSettings;

// A provider the test drives: Raise may be called on any thread.
class FakeProvider final : public IConnectivityProvider {
public:
    ChangedEvent& OnConnectivityChanged() override { return changed; }
    NetworkState CurrentState() const override { return state.load(); }
    void StartMonitoring() override { ++starts; }
    void StopMonitoring() override { ++stops; }

    // Stores before invoking, so a handler that asks for CurrentState sees the state it was just
    // told.
    void Raise(NetworkState next) {
        state.store(next);
        changed.Snapshot().Invoke(next);
    }

    ChangedEvent changed;
    // Atomic because a worker thread raises changes while the test thread starts the service and
    // reads the state.
    std::atomic<NetworkState> state{NetworkState::Unknown};
    // Counts calls, so a test can tell a repeated start that the service swallowed from one that
    // reached the provider.
    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
};

class ConnectivityServiceTest : public ::testing::Test {
protected:
    ConnectivityServiceTest() {
        ::Engine::RegisterSysHooks();
        ::Engine::MainThreadContext::Clear();
        PluginSettings::Reset();
        Vendor::RegisterAndroidPlugins();
    }
    // Lifts the pause even when a test stopped halfway through one, since the player's pause would
    // carry over into the next test. This body runs before the members are destroyed, so the
    // Android scope still exists here.
    ~ConnectivityServiceTest() override {
        ::Engine::Player::SetPause(false);
        PluginSettings::Reset();
        ::Engine::MainThreadContext::Clear();
    }

    // Records every event with whether it ran on the main thread.
    void Record(IConnectivityService& service) {
        // The handler captures the fixture and is not removed, so a recorded service must not
        // outlive the fixture.
        service.OnConnectivityChanged().Add([this](NetworkState state) {
            events.push_back(state);
            if (!::Engine::MainThreadContext::IsMainThread()) offMainThread = true;
        });
    }
    ::Engine::Testing::TestWorld& world() { return android.world(); }

    ::Engine::Android::AndroidTestScope android;
    SdkCoreTestEnvironment env;
    std::shared_ptr<Engine::EngineLifecycleService> lifecycle =
        std::make_shared<Engine::EngineLifecycleService>();
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    std::vector<NetworkState> events;
    // Set by the recording handler and not cleared within a test, so a single event on a wrong
    // thread is still visible at the end.
    bool offMainThread = false;
};

using States = std::vector<NetworkState>;
constexpr NetworkState Connected = NetworkState::Connected;
constexpr NetworkState Disconnected = NetworkState::Disconnected;

TEST_F(ConnectivityServiceTest, TheProviderComesFromTheCoreSettings) {
    struct Case {
        const char* name;
        std::function<void(CoreSettings&)> edit;  // empty: the asset is missing
        // A reference is enough here: type_info objects live until the program ends.
        const std::type_info& provider;
        bool started;
    };
    // Each edit starts from default CoreSettings and names only what it changes. The last case
    // edits nothing, which also shows that the service is disabled by default, while the second
    // shows that the Android monitor and auto-start are on by default.
    const Case cases[] = {
        {"asset missing", {}, typeid(AndroidConnectivityProvider), false},
        {"enabled, Android monitor", [](CoreSettings& s) { s.EnableConnectivityService = true; },
         typeid(AndroidConnectivityProvider), true},
        {"enabled, probe",
         [](CoreSettings& s) {
             s.EnableConnectivityService = true;
             s.UseNetworkMonitorOnAndroid = false;
         },
         typeid(ConnectivityProbeProvider), true},
        {"enabled, no auto-start",
         [](CoreSettings& s) {
             s.EnableConnectivityService = true;
             s.AutoStartNetworkMonitor = false;
         },
         typeid(AndroidConnectivityProvider), false},
        {"disabled", [](CoreSettings&) {}, typeid(ApplicationReachabilityProvider), false},
    };
    PluginSettings::SetNetworkConnected(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CoreSettings> settings;
        // An empty function tests false, which leaves settings null for the missing-asset case.
        if (c.edit) {
            settings = std::make_shared<CoreSettings>();
            // Set before the edit, so the checks below can show that the chosen provider got its
            // values from these settings.
            settings->PollingIntervalMs = 1234;
            settings->RequestTimeoutSeconds = 7;
            // A loopback address keeps the auto-started probe on this machine.
            settings->ConnectivityProbeUrl = "http://127.0.0.1:9/hotspot-detect.html";
            c.edit(*settings);
        }
        auto service = ConnectivityService::FromSettings(lifecycle, settings);
        const IConnectivityProvider& chosen = *service->Provider();
        // Applied to a reference to a polymorphic type, typeid gives the type of the object
        // actually built.
        EXPECT_EQ(typeid(chosen), c.provider);
        EXPECT_EQ(service->IsStarted(), c.started);
        EXPECT_EQ(service->CurrentState(), Connected);
        if (auto* probe = dynamic_cast<const ConnectivityProbeProvider*>(&chosen)) {
            EXPECT_EQ(probe->PollingIntervalMs(), 1234);
            EXPECT_EQ(probe->RequestTimeoutSeconds(), 7);
            EXPECT_EQ(probe->ConnectivityProbeUrl(), "http://127.0.0.1:9/hotspot-detect.html");
        }
        if (auto* poll = dynamic_cast<const ApplicationReachabilityProvider*>(&chosen)) {
            EXPECT_EQ(poll->PollingIntervalMs(), 1234);
            // Built, never started: no poll, no event.
            ::Engine::Application::SetInternetReachabilityOverride(
                ::Engine::NetworkReachability::NotReachable);
            // Only this last case records, so the list is still empty and an event here could come
            // only from this service.
            Record(*service);
            Testing::StepFor(world(), std::chrono::milliseconds(100));
            EXPECT_FALSE(poll->IsMonitoring());
            EXPECT_TRUE(events.empty());
            // The override says not reachable, yet the answer stays connected because nothing has
            // polled since it was set.
            EXPECT_EQ(service->CurrentState(), Connected);
        }
    }
    world().Step(2);  // a probe loop posted by the auto-start sees its cancellation and ends
}

TEST_F(ConnectivityServiceTest, UnknownCountsAsConnectedAndOnlyChangesAreRaised) {
    // Null settings with a provider given: the provider is used as it is and nothing starts until
    // the test asks for it.
    ConnectivityService service(lifecycle, provider, nullptr);
    Record(service);
    EXPECT_EQ(service.CurrentState(), Connected);
    service.StartMonitoring();
    service.StartMonitoring();  // already started
    EXPECT_EQ(provider->starts, 1);
    // The fake starts out Unknown, which the first start reports as Connected; the second start
    // adds no event.
    EXPECT_EQ(events, (States{Connected}));

    provider->Raise(Disconnected);
    provider->Raise(Disconnected);
    provider->Raise(Connected);
    provider->Raise(Connected);
    // Four raises give two events, because the second of each pair equals the state last fired.
    EXPECT_EQ(events, (States{Connected, Disconnected, Connected}));
    EXPECT_FALSE(offMainThread);
}

TEST_F(ConnectivityServiceTest, ChangesInTheBackgroundDeliverOnlyTheLastDifferentOneOnResume) {
    ConnectivityService service(lifecycle, provider, nullptr);
    Record(service);
    service.StartMonitoring();

    ::Engine::Player::SetPause(true);
    // Each raise overwrites the parked state. After the three, Disconnected is left, which differs
    // from the Connected fired before the pause, so the resume fires once.
    provider->Raise(Disconnected);
    provider->Raise(Connected);
    provider->Raise(Disconnected);
    EXPECT_EQ(events, (States{Connected}));
    ::Engine::Player::SetPause(false);
    EXPECT_EQ(events, (States{Connected, Disconnected}));

    // Back where it was before the pause: nothing to tell.
    ::Engine::Player::SetPause(true);
    provider->Raise(Connected);
    provider->Raise(Disconnected);
    ::Engine::Player::SetPause(false);
    EXPECT_EQ(events, (States{Connected, Disconnected}));

    // Started while paused: even the first state waits for the resume.
    service.StopMonitoring();
    // Stored without Raise, as the service is unsubscribed by now; the next start picks it up
    // through CurrentState.
    provider->state.store(Connected);
    ::Engine::Player::SetPause(true);
    // The service missed the pause event, so this start has to ask the lifecycle for its pause
    // state.
    service.StartMonitoring();
    EXPECT_EQ(events, (States{Connected, Disconnected}));
    ::Engine::Player::SetPause(false);
    EXPECT_EQ(events, (States{Connected, Disconnected, Connected}));
}

TEST_F(ConnectivityServiceTest, WorkerThreadChangesArriveOnTheMainThreadAndNotAfterStop) {
    ConnectivityService service(lifecycle, provider, nullptr);
    Record(service);
    service.StartMonitoring();
    // Joining at once means the raise has finished before the check below, so a missing event can
    // only mean that it was posted.
    std::thread([&] { provider->Raise(Disconnected); }).join();
    EXPECT_EQ(events, (States{Connected}));  // posted, not yet run
    world().Step();
    EXPECT_EQ(events, (States{Connected, Disconnected}));

    // The change is queued while the service is started; the stop comes before the step, so the
    // queued work finds the service stopped.
    std::thread([&] { provider->Raise(Connected); }).join();
    service.StopMonitoring();
    EXPECT_EQ(provider->stops, 1);
    world().Step(2);
    EXPECT_EQ(events, (States{Connected, Disconnected}));  // dropped: stopped meanwhile

    // A restart raises what changed while stopped, and only that.
    service.StartMonitoring();
    // The fake still holds Connected from the dropped raise while Disconnected was last fired, so
    // the start reports the difference.
    EXPECT_EQ(events, (States{Connected, Disconnected, Connected}));
    service.StopMonitoring();
    service.StartMonitoring();
    // Nothing changed between this stop and start, and the last fired state outlives a stop, so no
    // event is added.
    EXPECT_EQ(events, (States{Connected, Disconnected, Connected}));
    EXPECT_FALSE(offMainThread);
}

// Runs 2000 raises on a worker against stops, steps and starts on the main thread. How many events
// arrive depends on timing, so the test checks only what must hold for any interleaving: the
// thread, no equal neighbours and the final state.
TEST_F(ConnectivityServiceTest, RacingChangesAndRestartsStayOnTheMainThread) {
    ConnectivityService service(lifecycle, provider, nullptr);
    Record(service);
    service.StartMonitoring();
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // Even turns raise Disconnected and odd ones Connected, so the last turn, 1999, leaves
        // Connected.
        for (int i = 0; i < 2000; ++i) provider->Raise(i % 2 ? Connected : Disconnected);
        done = true;
    });
    // Each turn ends with the service started, so changes still queued after the loop can be
    // delivered by the steps below.
    while (!done) {
        service.StopMonitoring();
        world().Step();
        service.StartMonitoring();
        world().Step();
    }
    worker.join();
    world().Step(2);
    EXPECT_FALSE(offMainThread);
    // Starting at 1 compares each event with the one before it and also covers an empty or
    // single-entry list.
    for (size_t i = 1; i < events.size(); ++i) EXPECT_NE(events[i], events[i - 1]) << i;
    // Asks the provider rather than the events, so the result doesn't depend on which changes were
    // dropped during a stop.
    EXPECT_EQ(service.CurrentState(), Connected);  // the worker's last state
}

TEST_F(ConnectivityServiceTest, TheAndroidMonitorReportsFromItsThreadThroughTheMainThread) {
    PluginSettings::SetNetworkConnected(true);
    auto android = std::make_shared<AndroidConnectivityProvider>();
    ConnectivityService service(lifecycle, android, nullptr);
    Record(service);
    service.StartMonitoring();
    EXPECT_TRUE(android->IsMonitoring());
    EXPECT_EQ(events, (States{Connected}));  // before any native callback
    // Waits on the provider itself: the service reports Unknown as Connected and so would satisfy
    // the condition before the monitor had answered.
    ASSERT_TRUE(StepUntil(world(), [&] { return android->CurrentState() == Connected; }));

    PluginSettings::SetNetworkConnected(false);
    // The change comes from the monitor's thread and is posted, so the world has to be stepped
    // until the second event arrives.
    ASSERT_TRUE(StepUntil(world(), [&] { return events.size() == 2; }));
    EXPECT_EQ(events, (States{Connected, Disconnected}));
    EXPECT_EQ(service.CurrentState(), Disconnected);
    EXPECT_FALSE(offMainThread);

    service.StopMonitoring();
    EXPECT_FALSE(android->IsMonitoring());
    PluginSettings::SetNetworkConnected(true);
    // An event that must not come can't be waited for, so a late callback gets 100 ms to show
    // itself.
    Testing::StepFor(world(), std::chrono::milliseconds(100));
    EXPECT_EQ(events, (States{Connected, Disconnected}));
}

// Without an activity the monitor can't start, but the service does. Its provider has no known
// state, so subscribers are told Connected once.
TEST_F(ConnectivityServiceTest, AnAndroidMonitorThatCannotStartWarnsOnceAndStaysConnected) {
    ::Engine::Android::AndroidSettings::SetActivityAvailable(false);
    auto android = std::make_shared<AndroidConnectivityProvider>();
    ConnectivityService service(lifecycle, android, nullptr);
    Record(service);
    service.StartMonitoring();
    EXPECT_FALSE(android->IsMonitoring());
    EXPECT_EQ(
        env.engineLog->Count("[AndroidConnectivityProvider] Failed to start Android monitor: "),
        1u);
    EXPECT_EQ(service.CurrentState(), Connected);
    EXPECT_EQ(events, (States{Connected}));
}

// Start and stop each log one line that the monitor is not available, hence the count of two.
TEST_F(ConnectivityServiceTest, TheIosMonitorIsInertHereButMapsItsNativeCallback) {
    EXPECT_FALSE(IosConnectivityProvider::IsAvailable());
    IosConnectivityProvider ios;
    std::vector<NetworkState> raised;
    ios.OnConnectivityChanged().Add([&](NetworkState state) { raised.push_back(state); });
    ios.StartMonitoring();
    ios.StopMonitoring();
    EXPECT_EQ(env.engineLog->Count("CoreLogger.Core: iOS network monitor is not available"), 2u);
    // The callback is static, yet its changes reach this instance although the start had no
    // effect.
    IosConnectivityProvider::OnNativeNetworkChange(false);
    IosConnectivityProvider::OnNativeNetworkChange(false);
    IosConnectivityProvider::OnNativeNetworkChange(true);
    // Three callbacks give two events, because the second false repeats the state already held.
    EXPECT_EQ(raised, (States{Disconnected, Connected}));
    EXPECT_EQ(ios.CurrentState(), Connected);
}

TEST_F(ConnectivityServiceTest, ConstructionOffTheMainThreadFails) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"ConnectivityService must be constructed on the main thread with a valid "
         "SynchronizationContext. Provider callbacks may arrive on background threads and would "
         "otherwise invoke subscribers off the main thread.",
         [&] { ConnectivityService(lifecycle, provider, nullptr); }},
        {"ApplicationReachabilityProvider must be constructed on the main thread with a valid "
         "SynchronizationContext.",
         [] { ApplicationReachabilityProvider(5000, nullptr); }},
        {"ConnectivityProbeProvider must be constructed on the main thread with a valid "
         "SynchronizationContext.",
         [] { ConnectivityProbeProvider(); }},
    };
    for (const auto& [message, construct] : cases) {
        std::optional<std::string> failure;
        // The exception is caught inside the thread, because one that leaves a thread's function
        // ends the whole program.
        std::thread([&] {
            try {
                construct();
            } catch (const ::Engine::InvalidOperationException& e) {
                failure = e.what();
            }
        }).join();
        // Stops the test when nothing was thrown, since the next line reads the optional.
        ASSERT_TRUE(failure.has_value()) << message;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check that lets the exception add text after the message.
        EXPECT_EQ(failure->rfind(message, 0), 0u) << *failure;
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Net
