/*
 * Tests the probing provider against a loopback web server and against probe functions supplied by
 * the tests. The server tests cover the judging of pages, cancellation, the time-out and the pause
 * by serving or hanging one page; the others swap the check for a function, to count calls and
 * force failures and races. The loop and its waits continue on the main-thread context, so the
 * tests must keep stepping the world for anything to move. Events are gathered in the order
 * raised, and a repeated state adds none.
 */
#include "sdk/core/net/ConnectivityProbeProvider.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/SysHooks.h"
#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/Tasks.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/core/lifecycle/EngineLifecycleService.h"
#include "sdk/core/net/ConnectivityProbeSettings.h"
#include "sdk/core/settings/CoreSettings.h"
#include "sdk/core/testing/RealTimeStepping.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Core::Net {
namespace {

using ::Engine::Testing::LoopbackServer;
using Testing::StepFor;
using Testing::StepUntil;
using namespace std::chrono_literals;

const std::string kExpected = ConnectivityProbeSettings::DefaultExpectedResponse;

class ConnectivityProbeProviderTest : public ::testing::Test {
protected:
    ConnectivityProbeProviderTest() {
        ::Engine::RegisterSysHooks();
        ::Engine::MainThreadContext::Clear();
    }
    // The body runs before the members are destroyed, so the world can still be stepped here,
    // while the providers, being locals of the tests, are already gone.
    ~ConnectivityProbeProviderTest() override {
        ::Engine::Player::SetPause(false);
        // Let loops ended by their provider's stop see it and finish.
        world.Step(3);
        ::Engine::MainThreadContext::Clear();
    }

    // Attaches the recorder before the provider can be started, so the first event is not missed.
    // Without the lifecycle service the provider takes no notice of engine pauses.
    std::unique_ptr<ConnectivityProbeProvider> Probe(int32_t intervalMs, int32_t timeoutSeconds,
                                                     const std::string& url,
                                                     const std::string& expected,
                                                     bool withLifecycle = false,
                                                     ConnectivityProbeProvider::Probe probe = {}) {
        auto p = std::make_unique<ConnectivityProbeProvider>(
            intervalMs, timeoutSeconds, url, expected, withLifecycle ? lifecycle : nullptr,
            std::move(probe));
        p->OnConnectivityChanged().Add([this](NetworkState state) { events.push_back(state); });
        return p;
    }
    NetworkState CheckOnce(ConnectivityProbeProvider& provider) {
        auto task = provider.CheckConnectionAsync({});
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void. The next line therefore has to handle a task that never finished.
        EXPECT_TRUE(StepUntil(world, [&] { return task.IsCompleted(); }));
        return task.IsCompleted() ? task.Result() : NetworkState::Unknown;
    }

    // A page that answers, or hangs while `hang` is set.
    void ServePage(const std::string& body) {
        server.On("/hotspot-detect.html", [this, body](const LoopbackServer::Seen&) {
            LoopbackServer::Reply r = LoopbackServer::Reply::Text(body);
            // Read anew for each request, so a test can switch between answering and hanging while
            // the loop polls.
            r.hang = hang.load();
            return r;
        });
    }

    // Declared first and so destroyed last: the server outlives the world and everything else in
    // the fixture.
    LoopbackServer server;
    ::Engine::Testing::TestWorld world;
    Testing::SdkCoreTestEnvironment env;
    std::shared_ptr<Engine::EngineLifecycleService> lifecycle =
        std::make_shared<Engine::EngineLifecycleService>();
    std::vector<NetworkState> events;
    std::atomic<bool> hang{false};
};

TEST_F(ConnectivityProbeProviderTest, OneCheckJudgesThePage) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::string expected;
        NetworkState answer;
    };
    std::string lowered = kExpected;
    // The cast matters: std::tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Case cases[] = {
        {"the expected page", 200, kExpected, kExpected, NetworkState::Connected},
        {"in another letter case, inside more text", 200, "<!-- portal -->" + lowered + "\n",
         kExpected, NetworkState::Connected},
        {"a login page instead", 200, "<html>Please sign in</html>", kExpected,
         NetworkState::Disconnected},
        {"empty expected text: any success", 200, "whatever", "", NetworkState::Connected},
        {"empty expected text: a failure still fails", 503, kExpected, "",
         NetworkState::Disconnected},
        {"the page with an error status", 500, kExpected, kExpected, NetworkState::Disconnected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("/hotspot-detect.html", LoopbackServer::Reply::Text(c.body, c.status));
        // A new provider for each case, since the address and the expected text are fixed at
        // construction.
        auto provider = Probe(5000, 3, server.Url("/hotspot-detect.html"), c.expected);
        EXPECT_EQ(CheckOnce(*provider), c.answer);
    }
    EXPECT_EQ(server.Requests().back().method, "GET");

    // Nothing listening, and no address at all (nothing is looked up).
    std::string refused;
    {
        // Lives only in this block. Its address was real a moment ago and nothing listens there
        // afterwards, so the connection is refused.
        LoopbackServer gone;
        refused = gone.Url("/hotspot-detect.html");
    }
    EXPECT_EQ(CheckOnce(*Probe(5000, 3, refused, kExpected)), NetworkState::Disconnected);
    EXPECT_EQ(CheckOnce(*Probe(5000, 3, "", kExpected)), NetworkState::Disconnected);
    // The count of one ties the warning to the empty address alone: the refused connection gives
    // the same answer without it.
    EXPECT_EQ(env.engineLog->Count("[ConnectivityProbeProvider] CoreSettings.ConnectivityProbeUrl "
                                   "is empty: no check is sent"),
              1u);
}

TEST_F(ConnectivityProbeProviderTest, ACancelledCheckAbortsItsRequestAndAnswersUnknown) {
    hang = true;
    ServePage(kExpected);
    // With a time-out of 30 s and a wait of 5 s below, only the cancel can end this check in time.
    auto provider = Probe(5000, 30, server.Url("/hotspot-detect.html"), kExpected);
    ::Engine::CancellationTokenSource cancel;
    auto task = provider->CheckConnectionAsync(cancel.Token());
    // Makes sure the request has reached the server, so that the cancel meets a check truly in
    // flight.
    ASSERT_TRUE(StepUntil(world, [&] { return server.RequestCount() == 1; }));
    world.Step(3);
    EXPECT_FALSE(task.IsCompleted());
    cancel.Cancel();
    ASSERT_TRUE(StepUntil(
        world, [&] { return task.IsCompleted(); }, 5s));
    EXPECT_EQ(task.Result(), NetworkState::Unknown);
}

TEST_F(ConnectivityProbeProviderTest, AHangPastTheTimeOutIsDisconnectedAndPollingGoesOn) {
    ServePage(kExpected);
    // The short interval brings the next request soon, and the time-out of 1 s keeps the hang well
    // inside the 10 s waits.
    auto provider = Probe(100, 1, server.Url("/hotspot-detect.html"), kExpected);
    provider->StartMonitoring();
    // Connected has to be established first, or the later return to it would not show as a change.
    ASSERT_TRUE(StepUntil(world, [&] { return events.size() == 1; }));
    EXPECT_EQ(events.back(), NetworkState::Connected);

    hang = true;
    const auto hangFrom = std::chrono::steady_clock::now();
    ASSERT_TRUE(StepUntil(
        world, [&] { return events.size() == 2; }, 10s));
    EXPECT_EQ(events.back(), NetworkState::Disconnected);
    // The 100 ms of slack below the 1 s time-out allow for a request already on its way when the
    // hang was switched on.
    EXPECT_GE(std::chrono::steady_clock::now() - hangFrom, 900ms);  // the request's time-out

    // Cleared before the release, otherwise a poll arriving in between would hang again.
    hang = false;
    server.ReleaseAll();
    ASSERT_TRUE(StepUntil(
        world, [&] { return events.size() == 3; }, 10s));
    EXPECT_EQ(events.back(), NetworkState::Connected);
    EXPECT_EQ(provider->CurrentState(), NetworkState::Connected);
}

TEST_F(ConnectivityProbeProviderTest, PauseHoldsTheLoopBeforeItsNextRequestAndResumeChecksAtOnce) {
    ServePage(kExpected);
    auto provider = Probe(1500, 3, server.Url("/hotspot-detect.html"), kExpected, true);

    // Started while paused: not even the first request goes out.
    ::Engine::Player::SetPause(true);
    provider->StartMonitoring();
    // True without a single step: start itself reads the pause state and installs the gate.
    EXPECT_TRUE(provider->IsPaused());
    StepFor(world, 400ms);
    EXPECT_EQ(server.RequestCount(), 0u);
    ::Engine::Player::SetPause(false);
    EXPECT_FALSE(provider->IsPaused());
    // The limit of 1000 ms is shorter than the 1500 ms interval, so a loop that slept before
    // checking would fail here.
    ASSERT_TRUE(StepUntil(
        world, [&] { return server.RequestCount() == 1; }, 1000ms));

    // Paused during the wait: the next request waits for the resume, however long.
    ASSERT_TRUE(StepUntil(world, [&] { return events.size() == 1; }));
    ::Engine::Player::SetPause(true);
    // Longer than the 1500 ms interval, so the loop's sleep ends during the pause and only the
    // gate holds back the second request.
    StepFor(world, 2000ms);
    EXPECT_EQ(server.RequestCount(), 1u);
    ::Engine::Player::SetPause(false);
    ASSERT_TRUE(StepUntil(
        world, [&] { return server.RequestCount() == 2; }, 1000ms));

    provider->StopMonitoring();
    EXPECT_FALSE(provider->IsMonitoring());
}

// A probe the test answers by hand, counting the checks in flight.
struct ManualProbe {
    std::mutex mutex;
    // Checks not yet answered, oldest first. A loop awaits one check at a time, so a size of two
    // would mean two loops.
    std::deque<::Engine::TaskCompletionSource<NetworkState>> pending;
    std::atomic<int> calls{0};

    ConnectivityProbeProvider::Probe Function() {
        // Captures this object, so it must outlive the provider that calls the function; the test
        // declares it first for that reason.
        return [this](::Engine::CancellationToken) {
            ++calls;
            std::lock_guard<std::mutex> lock(mutex);
            pending.emplace_back();
            return pending.back().GetTask();
        };
    }
    size_t InFlight() {
        std::lock_guard<std::mutex> lock(mutex);
        return pending.size();
    }
    void Answer(NetworkState state) {
        std::lock_guard<std::mutex> lock(mutex);
        // Needs at least one pending check, as front() on an empty deque is undefined. The test
        // waits for InFlight() to rise above zero before it answers.
        pending.front().TrySetResult(state);
        pending.pop_front();
    }
};

TEST_F(ConnectivityProbeProviderTest, StartingTwiceRunsOneLoop) {
    ManualProbe probe;
    auto provider = Probe(10, 3, "unused", kExpected, false, probe.Function());
    provider->StartMonitoring();
    provider->StartMonitoring();
    // And twice more at the same moment from two threads.
    std::thread a([&] { provider->StartMonitoring(); });
    // With the two calls above, four starts compete for the one source slot.
    std::thread b([&] { provider->StartMonitoring(); });
    a.join();
    b.join();
    ASSERT_TRUE(StepUntil(world, [&] { return probe.InFlight() > 0; }));
    // Ten times the 10 ms interval: a second loop would have added its own check by now and made
    // the count two.
    StepFor(world, 100ms);
    EXPECT_EQ(probe.InFlight(), 1u);
    // Repeats the count after each answer, because an extra loop might show only once the first
    // check is done.
    for (int round = 0; round < 3; ++round) {
        probe.Answer(NetworkState::Connected);
        ASSERT_TRUE(StepUntil(world, [&] { return probe.InFlight() > 0; }));
        StepFor(world, 50ms);
        EXPECT_EQ(probe.InFlight(), 1u) << round;
    }
    // Three Connected answers make one event, as only the first differs from the state before it.
    EXPECT_EQ(events, (std::vector<NetworkState>{NetworkState::Connected}));
    provider->StopMonitoring();
    // The last round left a fourth check waiting. Its answer comes after the cancel, so the loop
    // drops it and leaves without asking again, which the empty queue below confirms.
    probe.Answer(NetworkState::Disconnected);  // a late answer after the stop
    world.Step(3);
    EXPECT_EQ(probe.InFlight(), 0u);
}

TEST_F(ConnectivityProbeProviderTest, AFailedRoundIsLoggedAndTheLoopKeepsPolling) {
    std::atomic<int> calls{0};
    auto provider = Probe(10, 3, "unused", kExpected, false,
                          [&](::Engine::CancellationToken) -> ::Engine::Task<NetworkState> {
                              // The first call throws before there is a task, while the second
                              // returns a task that fails when awaited. Both must be logged and
                              // survived.
                              if (++calls == 1) throw std::runtime_error("probe exploded");
                              if (calls == 2)
                                  return ::Engine::Tasks::FromException<NetworkState>(
                                      std::make_exception_ptr(std::runtime_error("task failed")));
                              return ::Engine::Tasks::FromResult(NetworkState::Disconnected);
                          });
    provider->StartMonitoring();
    ASSERT_TRUE(StepUntil(world, [&] { return events.size() == 1; }));
    EXPECT_EQ(events.back(), NetworkState::Disconnected);
    // The third call is the first that can raise an event, so fewer calls would mean a failed
    // round was reported as a state.
    EXPECT_GE(calls.load(), 3);
    EXPECT_EQ(env.engineLog->Count(
                  "[ConnectivityProbeProvider] Connectivity check failed: probe exploded"),
              1u);
    EXPECT_EQ(
        env.engineLog->Count("[ConnectivityProbeProvider] Connectivity check failed: task failed"),
        1u);
    EXPECT_TRUE(provider->IsMonitoring());

    // Stopped, it starts again with a new loop.
    provider->StopMonitoring();
    // Lets the cancelled loop run to its end, so the count read next no longer moves.
    world.Step(3);
    const int before = calls;
    StepFor(world, 100ms);
    EXPECT_EQ(calls.load(), before);
    provider->StartMonitoring();
    ASSERT_TRUE(StepUntil(world, [&] { return calls > before; }));
}

TEST_F(ConnectivityProbeProviderTest, StartAndStopRacingLeaveNoLoopRunning) {
    std::atomic<int> calls{0};
    // An interval of 1 ms and a probe that answers at once keep rounds short, which raises the
    // chance of a start or stop landing in the middle of one.
    auto provider = Probe(1, 3, "unused", kExpected, false, [&](::Engine::CancellationToken) {
        ++calls;
        return ::Engine::Tasks::FromResult(NetworkState::Connected);
    });
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300 && !stop; ++i) {
                // Neighbouring threads do opposite things: at i = 0 threads 0 and 2 stop while
                // thread 1 starts, at i = 1 they swap.
                if ((i + t) % 2)
                    provider->StartMonitoring();
                else
                    provider->StopMonitoring();
            }
        });
    // Stepping while the threads race lets posted loops begin and cancelled ones end between the
    // starts and stops, not just afterwards.
    for (int i = 0; i < 50; ++i) world.Step();
    stop = true;
    for (auto& t : threads) t.join();
    // A thread's last call may have been a start, so only a stop after the joins gives a known end
    // state.
    provider->StopMonitoring();
    world.Step(5);
    EXPECT_FALSE(provider->IsMonitoring());
    EXPECT_FALSE(provider->IsPaused());
    // IsMonitoring() sees only the source slot. A loop that went on without its source would show
    // up here, as the count would grow during 100 ms of 1 ms intervals.
    const int settled = calls;
    StepFor(world, 100ms);
    EXPECT_EQ(calls.load(), settled);
}

TEST_F(ConnectivityProbeProviderTest, TheSettingsConstructorNeedsSettings) {
    try {
        ConnectivityProbeProvider(nullptr, lifecycle);
        ADD_FAILURE() << "no exception";
    } catch (const ::Engine::ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("'settings'"), std::string::npos) << e.what();
    }
    Settings::CoreSettings settings;
    ConnectivityProbeProvider fromSettings(&settings, lifecycle);
    // Literals instead of the provider's constants, so a change to the default settings shows up
    // here.
    EXPECT_EQ(fromSettings.PollingIntervalMs(), 5000);
    EXPECT_EQ(fromSettings.RequestTimeoutSeconds(), 3);
    ConnectivityProbeProvider defaults;
    EXPECT_EQ(defaults.ConnectivityProbeExpectedResponse(), kExpected);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Net
