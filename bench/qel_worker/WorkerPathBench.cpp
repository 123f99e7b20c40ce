// The main thread's cost of one event on the worker-thread QEL path: the hub's handler
// copies the event and queues it; the QEL.Worker thread builds, writes and (through the
// tracker's timer) uploads the records. Alone and at 10,000 events a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "bench/qel/QelBenchSupport.h"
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
using QelBench::GameStartData;
using QelBench::Report;
using QelBench::Sources;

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
