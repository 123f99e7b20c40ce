// Recording one QEL event on the main thread (build the record, serialise it, append it to
// the event file), alone and while 10,000 events a second are uploaded in the background.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/qel/QelBenchSupport.h"
#include "engine/core/Application.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "sdk/analytics/hub/AnalyticsConfig.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/AnalyticsLog.h"
#include "sdk/analytics/qel/AnalyticsApi.h"
#include "sdk/analytics/qel/QelConfig.h"
#include "sdk/analytics/qel/Tracker.h"
#include "sdk/analytics/qel/ZantryAnalyticsEventParameters.h"
#include "sdk/analytics/qel/ZantryAnalyticsManager.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;
using Clock = std::chrono::steady_clock;
using QelBench::GameStartData;
using QelBench::Report;
using QelBench::Sources;

AnalyticsDictionary LeagueContext() {
    AnalyticsDictionary context;
    context.Add("player_level", int32_t(7));
    context.Add("player_league", "gold");
    context.Add("game_mappack", "pack_3");
    return context;
}

// One tracker and client for the process, as in the app: a loopback gateway, the default
// path initialised.
struct Pipeline {
    Pipeline() {
        Zantry::Moxel::Internal::Utils::EngineThreadExecutor::Initialize();
        AnalyticsLog::SetLogLevel(AnalyticsLogLevel::ERROR);
        gateway.On("/push-analytics-v2", Engine::Testing::LoopbackServer::Reply::Text("", 200));
        Tracker::Internal::SetTimerPeriod(std::chrono::milliseconds(100));
        auto parameters = std::make_shared<ZantryAnalyticsEventParameters>(Sources());
        parameters->SetAppBundleId(std::string("com.example.bowling"));
        parameters->SetAppVersion(std::string("1.2.3"));
        parameters->SetZmVersion(std::string("5.0.0"));
        parameters->SetMediation(std::string("maxads"));
        ZantryAnalyticsManager::SetSessionInfoProvider(
            [] { return QelSessionInfo{"9f8e7d6c-5b4a-4321-8fed-cba987654321", 120, 3}; });
        ZantryAnalyticsManager::Init(std::make_shared<QelConfig>(AnalyticsConfig{}), "",
                                     gateway.Url("/push-analytics-v2"), parameters, nullptr);
    }
    ~Pipeline() {
        Tracker::Internal::Reset();
        AnalyticsApi::Internal::Reset();
    }
    Engine::Testing::TestWorld world;
    Engine::Testing::LoopbackServer gateway{true};
};

// Made at first use and torn down by main before static destruction begins, so the tracker's
// timer and the SDK facades it writes through are still there when it stops.
Pipeline*& PipelinePtr() {
    static Pipeline* pipeline = nullptr;
    return pipeline;
}
Pipeline& P() {
    if (!PipelinePtr()) PipelinePtr() = new Pipeline();
    return *PipelinePtr();
}

// The caller's data is built before the clock starts: its cost is the game's, not the record's.
void Record(const AnalyticsDictionary& data, const AnalyticsDictionary& context) {
    ZantryAnalyticsManager::TrackEvent(QelEventName::game_start, &data, std::nullopt,
                                       std::nullopt, &context);
}

// The main thread's cost of one event, back to back (the timer runs in the background).
void BM_RecordOneEvent(benchmark::State& state) {
    P();
    const auto context = LeagueContext();
    std::vector<double> us;
    us.reserve(1 << 20);
    int i = 0;
    for (auto _ : state) {
        const auto data = GameStartData(i++);
        const auto start = Clock::now();
        Record(data, context);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    Report(state, us);
}
BENCHMARK(BM_RecordOneEvent)->Iterations(20000);

// 10,000 events a second for two seconds, paced like a game reporting them, while the
// timer closes files and uploads them: the same per-event cost is expected.
void BM_Sustained10kPerSecond(benchmark::State& state) {
    P();
    const auto context = LeagueContext();
    std::vector<double> us;
    std::vector<AnalyticsDictionary> data;
    data.reserve(20000);
    for (int i = 0; i < 20000; ++i) data.push_back(GameStartData(i));
    for (auto _ : state) {
        us.clear();
        us.reserve(20000);
        const auto begin = Clock::now();
        for (int i = 0; i < 20000; ++i) {
            const auto due = begin + std::chrono::microseconds(100) * i;
            while (Clock::now() < due) {
            }
            const auto start = Clock::now();
            Record(data[i], context);
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        P().world.Step(1);  // the main thread's share of the upload logging
    }
    state.counters["uploads"] = static_cast<double>(P().gateway.RequestCount());
    Report(state, us);
}
BENCHMARK(BM_Sustained10kPerSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete PipelinePtr();
    PipelinePtr() = nullptr;
    return 0;
}
