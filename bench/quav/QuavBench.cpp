#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "sdk/ads/quav/QuavEngineThreadExecutor.h"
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

}  // namespace
