// The main thread's cost of one event on the worker-thread QEL path: the hub's handler
// copies the event and queues it; the QEL.Worker thread builds, writes and (through the
// tracker's timer) uploads the records. Alone and at 10,000 events a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/AnalyticsLog.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/qel/AnalyticsApi.h"
#include "sdk/analytics/qel/AnalyticsWorker.h"
#include "sdk/analytics/qel/QelAnalyticsProvider.h"
#include "sdk/analytics/qel/RefactoredAnalyticsLogger.h"
#include "sdk/analytics/qel/SharedAnalyticsWiring.h"
#include "sdk/analytics/qel/Tracker.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"
#include "sdk/analytics/qel/ZantryAnalyticsEventParameters.h"
#include "sdk/core/EventContextProperties.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/core/utils/DeviceUtils.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;
using Clock = std::chrono::steady_clock;

ZantryAnalyticsEventParameters::Sources Sources() {
    ZantryAnalyticsEventParameters::Sources s;
    s.userId = [] { return std::string("0b5e8a52-6f0e-4c7a-9d0e-8d5d0b9d3f11"); };
    s.locale = [] { return std::string("fr_FR"); };
    s.connectivity = [] { return std::string("Wifi"); };
    s.appLaunchCount = [] { return 12; };
    s.gameCount = [] { return 40; };
    s.screenResolution = [] { return std::string("2400x1080"); };
    s.osVersion = [] { return std::string("Android API 34"); };
    s.manufacturer = [] { return std::string("Acme"); };
    s.model = [] { return std::string("Phone 1"); };
    s.vendorId = [] { return std::string("5d2c-91aa-0f3e-77b1"); };
    s.advertisingId = [] { return std::string("38400000-8cf0-11bd-b23e-10b96e40000d"); };
    s.installStore = [] { return std::string("com.android.vending"); };
    s.currentLevel = [] { return std::string("12"); };
    return s;
}

// The same game-start record as the default path's benchmark.
AnalyticsDictionary GameStartData(int i) {
    AnalyticsDictionary data;
    data.Add("level", std::to_string(i % 30));
    data.Add("game_count", int32_t(i));
    data.Add("best_score", 183.5f);
    data.Add("game_round_id", "4c1d2f0e-3a9b-4e61-8f55-1b0c9d7e2a64");
    data.Add("ordinal", int32_t(0));
    data.Add("loop", int32_t(1));
    data.Add("level_moves", int32_t(0));
    data.Add("additional_moves_granted", int32_t(0));
    data.Add("progression", "main");
    data.Add("level_definition_id", std::to_string(i % 30));
    return data;
}

Zantry::Moxel::EventContextProperties LeagueContext() {
    Zantry::Moxel::EventContextProperties context;
    context.Set("player_level", int32_t(7));
    context.Set("player_league", std::string("gold"));
    context.Set("game_mappack", std::string("pack_3"));
    return context;
}

// The worker path as the app builds it, its gateway on loopback.
struct WorkerPath {
    WorkerPath() {
        Zantry::Moxel::Internal::Utils::EngineThreadExecutor::Initialize();
        AnalyticsLog::SetLogLevel(AnalyticsLogLevel::ERROR);
        // The worker's per-event debug lines would make the console set the pace.
        RefactoredAnalyticsLogger::Main().SetEnabled(false);
        ::Engine::Application::SetIdentity("com.example.bowling", "1.2.3", "Bowling", "Example");
        ZantryAnalyticsEventParameters::DefaultSources() = Sources();
        // The app's first frame reads the reachability; the main thread captures it per event.
        Zantry::Moxel::Core::Utils::DeviceUtils::UpdateConnectivity(
            ::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ZantryAnalyticsConfig::GetBindings().sdkVersion = [] { return std::string("5.0.0"); };
        gateway.On("/push-analytics-v2", Engine::Testing::LoopbackServer::Reply::Text("", 200));
        ZantryAnalyticsConfig::GetDeployment().gatewayUrlPattern =
            gateway.Url("/push-analytics-v2");
        Tracker::Internal::SetTimerPeriod(std::chrono::milliseconds(100));
        ZantryAnalyticsParameters parameters;
        parameters.UseZantryAnalytics = true;
        provider = std::make_unique<QelAnalyticsProvider>(
            parameters, std::make_shared<SharedAnalyticsParametersProvider>(),
            std::make_shared<SharedAnalyticsInitializer>(),
            std::make_shared<SharedAnalyticsEventPersister>(),
            std::make_shared<SharedAnalyticsNewEventListener>(),
            std::make_shared<SharedQelDebuggerAnalyticsLogger>());
        provider->Instantiate("maxads");
    }
    ~WorkerPath() {
        AnalyticsWorker::Instance().ResetForTests();
        Tracker::Internal::Reset();
        AnalyticsApi::Internal::Reset();
    }
    Engine::Testing::TestWorld world;
    Engine::Testing::LoopbackServer gateway{true};
    std::unique_ptr<QelAnalyticsProvider> provider;
};

WorkerPath& W() {
    static WorkerPath path;
    return path;
}

void Report(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
}

// Waits (off the clock) until the worker has handled what was queued.
void Drain() {
    while (AnalyticsWorker::Instance().PendingCount() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// One reported event through the hub, back to back; the data map is built before the clock
// starts, as in the default path's benchmark. The debugger entries the worker posts back are
// run between batches, off the clock (the next benchmark counts them).
void BM_WorkerPathOneEvent(benchmark::State& state) {
    W();
    const auto context = LeagueContext();
    std::vector<double> us;
    us.reserve(1 << 20);
    int i = 0;
    for (auto _ : state) {
        const auto data = GameStartData(i);
        const auto start = Clock::now();
        AnalyticsManager::TrackEvent(QelEventName::game_start, &data, std::nullopt, &context);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (++i % 1000 == 0) {
            state.PauseTiming();
            Drain();
            W().world.Step(1);
            state.ResumeTiming();
        }
    }
    Drain();
    W().world.Step(1);
    Report(state, us);
}
BENCHMARK(BM_WorkerPathOneEvent)->Iterations(20000);

// 10,000 events a second for two seconds, paced like a game reporting them, the main thread
// running one frame's posted work every 1/60 s. Counted: each event's cost, the frames' cost
// spread over the events, the backlog left when the last event is reported and how long the
// worker then needs to finish it.
void BM_WorkerPathSustained10kPerSecond(benchmark::State& state) {
    W();
    const auto context = LeagueContext();
    std::vector<double> us;
    double frameUs = 0;
    double backlog = 0;
    double drainMs = 0;
    constexpr int kEvents = 20000;
    constexpr auto kSpacing = std::chrono::microseconds(100);
    constexpr auto kFrame = std::chrono::microseconds(16667);
    std::vector<AnalyticsDictionary> data;
    data.reserve(kEvents);
    for (int i = 0; i < kEvents; ++i) data.push_back(GameStartData(i));
    for (auto _ : state) {
        us.clear();
        us.reserve(kEvents);
        frameUs = 0;
        const auto begin = Clock::now();
        auto nextFrame = begin + kFrame;
        for (int i = 0; i < kEvents; ++i) {
            const auto due = begin + kSpacing * i;
            while (Clock::now() < due) {
            }
            if (Clock::now() >= nextFrame) {
                const auto frameStart = Clock::now();
                W().world.Step(1);
                frameUs +=
                    std::chrono::duration<double, std::micro>(Clock::now() - frameStart).count();
                nextFrame += kFrame;
            }
            const auto start = Clock::now();
            AnalyticsManager::TrackEvent(QelEventName::game_start, &data[i], std::nullopt,
                                         &context);
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        backlog = static_cast<double>(AnalyticsWorker::Instance().PendingCount());
        const auto drainStart = Clock::now();
        Drain();
        drainMs = std::chrono::duration<double, std::milli>(Clock::now() - drainStart).count();
        W().world.Step(1);
    }
    Report(state, us);
    state.counters["frame_us_per_event"] = frameUs / kEvents;
    state.counters["backlog_at_end"] = backlog;
    state.counters["drain_ms"] = drainMs;
    state.counters["uploads"] = static_cast<double>(W().gateway.RequestCount());
}
BENCHMARK(BM_WorkerPathSustained10kPerSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
