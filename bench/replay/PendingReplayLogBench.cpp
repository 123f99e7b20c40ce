// One "remember" as the orchestrator does it on the main thread at every row change: load
// the log, replace one row, save it with the flush. Goal: under 5 ms for a 5-row log.
#include <benchmark/benchmark.h>

#include "engine/storage/Guid.h"
#include "engine/testing/TestWorld.h"
#include "sdk/replay/core/PendingReplayLog.h"

namespace {

using OstrimCore::PendingReplay;
using OstrimCore::PendingReplayLog;

PendingReplay Row() {
    PendingReplay row;
    row.LocalId = Engine::Guid::NewGuid();
    row.VideoUploadId = Engine::Guid::NewGuid();
    row.Bytes = 4'000'000;
    row.Duration = 42.5;
    row.UserId = "user-123";
    row.Os = "iOS";
    row.SdkVersion = "0.3.0";
    for (int i = 0; i < 20; ++i)
        row.Interactions.push_back(
            {OstrimCore::ReplayGesture::Swipe, i * 1.5, 0.2, 0.5, 0.9, 0.5, 0.3});
    row.StartedEvents.push_back({Engine::Guid::NewGuid().ToString(), "game_launch", 0});
    return row;
}

void BM_RememberOneRowOfFive(benchmark::State& state) {
    Engine::Testing::TempDir dir;
    std::vector<PendingReplay> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(Row());
    PendingReplayLog::Save(dir.path(), rows);
    int64_t bytes = 0;
    for (auto _ : state) {
        auto loaded = PendingReplayLog::Load(dir.path());
        loaded[2].Bytes = ++bytes;
        PendingReplayLog::Save(dir.path(), loaded);
    }
}
BENCHMARK(BM_RememberOneRowOfFive)->Unit(benchmark::kMillisecond);

}  // namespace
