// The per-frame routine's share of the main thread: one frame handed to 16 running counters
// (target: well under 2 microseconds a frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "sdk/analytics/performance/FrameCounter.h"
#include "sdk/analytics/performance/FrameCounterService.h"

namespace {

using Zantry::Moxel::Internal::Analytics::FrameCounter;
using Zantry::Moxel::Internal::Analytics::FrameCounterService;

void BM_FrameWith16Counters(benchmark::State& state) {
    auto service = std::make_shared<FrameCounterService>();
    std::vector<std::unique_ptr<FrameCounter>> counters;
    for (int i = 0; i < 16; ++i) {
        counters.push_back(std::make_unique<FrameCounter>(service));
        counters.back()->Start();
    }
    float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        service->Tick(dt);
        dt = dt < 0.05f ? dt + 0.0001f : 1.0f / 60.0f;
    }
    benchmark::DoNotOptimize(counters.front()->GetContinuousMetricsSnapshot());
    service->Dispose();
}
BENCHMARK(BM_FrameWith16Counters);

}  // namespace
