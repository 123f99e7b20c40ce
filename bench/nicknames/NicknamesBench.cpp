#include <benchmark/benchmark.h>

#include "game/nicknames/PlayerName.h"

namespace {

// A 50-handle draw after the first (the table is built once, lazily).
void BM_MultiplayerNames50(benchmark::State& state) {
    PlayerName::GetMultiplayerNames(50, 1);
    int seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PlayerName::GetMultiplayerNames(50, ++seed));
}
BENCHMARK(BM_MultiplayerNames50);

void BM_TopLeaderboardNames(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlayerName::GetTopLeaderboardNames());
}
BENCHMARK(BM_TopLeaderboardNames);

}  // namespace
