// Cost of the key-value store's hot paths: a set followed by a save (one committed
// transaction, no fsync on the caller's thread), and a read from the in-memory copy.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

namespace {

void BM_SetIntAndSave(benchmark::State& state) {
    Engine::Testing::TestWorld world;
    int i = 0;
    for (auto _ : state) {
        Engine::PlayerPrefs::SetInt("SavedCoins", ++i);
        benchmark::DoNotOptimize(Engine::PlayerPrefs::Save());
    }
}
BENCHMARK(BM_SetIntAndSave);

void BM_GetInt(benchmark::State& state) {
    Engine::Testing::TestWorld world;
    for (int k = 0; k < 500; ++k) Engine::PlayerPrefs::SetInt("Item" + std::to_string(k), k);
    Engine::PlayerPrefs::Save();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::PlayerPrefs::GetInt("Item250", 0));
}
BENCHMARK(BM_GetInt);

}  // namespace
