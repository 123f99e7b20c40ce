// Recording one QEL event on the main thread (build the record, serialise it, append it to
// the event file), alone and while 10,000 events a second are uploaded in the background.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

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

void Record(int i, const AnalyticsDictionary& context) {
    const auto data = GameStartData(i);
    ZantryAnalyticsManager::TrackEvent(QelEventName::game_start, &data, std::nullopt,
                                       std::nullopt, &context);
}

void Report(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
}

// The main thread's cost of one event, back to back (the timer runs in the background).
void BM_RecordOneEvent(benchmark::State& state) {
    P();
    const auto context = LeagueContext();
    std::vector<double> us;
    us.reserve(1 << 20);
    int i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Record(i++, context);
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
    for (auto _ : state) {
        us.clear();
        us.reserve(20000);
        const auto begin = Clock::now();
        for (int i = 0; i < 20000; ++i) {
            const auto due = begin + std::chrono::microseconds(100) * i;
            while (Clock::now() < due) {
            }
            const auto start = Clock::now();
            Record(i, context);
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
