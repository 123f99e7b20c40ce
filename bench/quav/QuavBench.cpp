#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/quav/QuavAdData.h"
#include "sdk/ads/quav/QuavEngineThreadExecutor.h"
#include "sdk/ads/quav/QuavPublisherSignals.h"
#include "sdk/ads/quav/QuavSignalsCollector.h"
#include "sdk/ads/quav/QuavSdkCallbacks.h"

namespace {
using Zantry::QUAV::QuavAdInfo;
using Zantry::QUAV::QuavSdkCallbacks;
using Zantry::QUAV::Internal::QuavEngineThreadExecutor;

// The executor's per-frame step with nothing queued: it runs every frame for the life of
// the app, so it must stay one atomic read (target: under 10 ns).
void BM_ExecutorEmptyStep(benchmark::State& state) {
    Engine::Testing::TestWorld world;
    QuavEngineThreadExecutor::InitializeIfNeeded();
    auto* executor = Engine::World::FindFirstObjectByType<QuavEngineThreadExecutor>(true);
    for (auto _ : state) executor->Update();
}
BENCHMARK(BM_ExecutorEmptyStep)->Repetitions(5)->ReportAggregatesOnly(true);

// One impression text forwarded on a thread that is not the main thread, as the plug-in
// does: parse, records, snapshot and one subscriber called at once (target: median under
// 5 us).
void BM_ForwardImpressionOnPluginThread(benchmark::State& state) {
    static std::atomic<double> revenue{0};
    auto& event = QuavSdkCallbacks::Interstitial::OnAdImpression();
    event.Clear();
    event +=
        [](const QuavAdInfo& info) { revenue.store(info.Revenue(), std::memory_order_relaxed); };
    const std::string text =
        R"({"name":"OnInterstitialImpressionEvent","id":"9f2c4e1a-7b31-4d0e-a5c2-3e8f9b6d1c70",)"
        R"("adFormat":"interstitial","revenue":0.0123,"creativeId":"creative-48213"})";
    for (auto _ : state) QuavSdkCallbacks::ForwardEvent(text);
    benchmark::DoNotOptimize(revenue.load());
    event.Clear();
}
BENCHMARK(BM_ForwardImpressionOnPluginThread)
    ->Threads(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Building and writing a full document on the main thread: 60 ad objects (20 of the
// previous run, 20 of this run, 20 first since install), no provider (target: median
// under 300 us).
void BM_BuildAndWriteFullDocument(benchmark::State& state) {
    using namespace Zantry::QUAV;
    Engine::Testing::TestWorld world;
    std::vector<Internal::QuavAdData> previous;
    for (int i = 0; i < 20; ++i)
        previous.push_back({"prev-" + std::to_string(i), "rv", "quav", 0.01 * i, "creative-1",
                            "review-1", true, false, 31, true, "2024-05-01T13:45:12.345Z",
                            "com.example.promoted"});
    Engine::PlayerPrefs::SetString("prev_ad_session_key", Internal::QuavAdData::ToStoredText(previous));
    QuavPublisherSignals::ResetForTests();
    ContextSDK::QuavContextSDKConfig config;
    QuavPublisherSignals::Initialize(true, nullptr, &config);
    for (int i = 0; i < 20; ++i) {
        const std::string id = "9f2c4e1a-7b31-4d0e-a5c2-" + std::to_string(100000 + i);
        QuavPublisherSignals::OnAdLoadedEvent(QuavAdFormat::Interstitial,
                                              {id, "quav", 0.0123, "creative-48213"});
        QuavPublisherSignals::OnAdHiddenEvent(QuavAdFormat::Interstitial,
                                              {id, "quav", 0.0123, "creative-48213", 30, true});
    }
    const Internal::QuavSignalsCollector& collector = *QuavPublisherSignals::Collector();
    size_t size = 0;
    for (auto _ : state) {
        const std::string json = Internal::QuavSignalsUtils::ToJson(collector.BuildSignalsWithConsent());
        size += json.size();
    }
    benchmark::DoNotOptimize(size);
    QuavPublisherSignals::ResetForTests();
}
BENCHMARK(BM_BuildAndWriteFullDocument)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
