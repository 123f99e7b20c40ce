// The cost of a fresh configuration document: parsing it off the main thread, and the swap
// that makes it live on the main thread (which must stay well under a millisecond).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/RegisterType.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelConfigurationManager.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

// Game-style records: global namespace, so their keys are their plain names.
struct BenchTier {
    int level = 0;
    std::vector<int> rewards;
    std::string name;
    double factor = 1.0;
};
ENGINE_RECORD(BenchTier, level, rewards, name, factor)

struct BenchOffer {
    std::string id;
    int price = 0;
    std::string currency;
};
ENGINE_RECORD(BenchOffer, id, price, currency)

namespace {

using Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelConfigurationManager;

// About 200 KB: two registered classes with many records each, plus keys no class reads
// (kept as raw JSON) and the A/B record.
std::string Document() {
    std::string text = "{\"BenchTier\": [";
    for (int i = 0; i < 1000; ++i) {
        if (i) text += ',';
        text += "{\"level\": " + std::to_string(i) +
                ", \"rewards\": [10, 20, 30, 40, 50, 60, 70, 80], \"name\": \"tier_" +
                std::to_string(i) + "_of_the_ladder\", \"factor\": 1.25}";
    }
    text += "], \"BenchOffer\": [";
    for (int i = 0; i < 1000; ++i) {
        if (i) text += ',';
        text += "{\"id\": \"offer_" + std::to_string(i) +
                "\", \"price\": 499, \"currency\": \"coins\"}";
    }
    text += "]";
    for (int k = 0; k < 40; ++k) {
        text += ", \"UnreadSection" + std::to_string(k) + "\": [";
        for (int i = 0; i < 20; ++i) {
            if (i) text += ',';
            text += "{\"key\": \"value_" + std::to_string(i) + "\", \"weight\": 0.5}";
        }
        text += "]";
    }
    text += ", \"Zantry_Config\": {\"abi\": \"ab_2026_12\", \"coi\": \"cohort_b\"}}";
    return text;
}

class Fixture {
public:
    Fixture() : document(Document()) {
        Engine::RegisterType<BenchTier>();
        Engine::RegisterType<BenchOffer>();
    }
    Zantry::Moxel::Internal::ZantryOrvel::Testing::RemoteConfigTestEnvironment env;
    std::string document;
};

void BM_ParseOffMainThread(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        auto parsed = ZantryOrvelConfigurationManager::ParseInBackground(f.document);
        if (!parsed) state.SkipWithError("the document did not parse");
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.document.size()));
    state.counters["document_kb"] = static_cast<double>(f.document.size()) / 1024.0;
}
BENCHMARK(BM_ParseOffMainThread)->Unit(benchmark::kMillisecond);

// What the main thread pays once the parse is done.
void BM_ApplyOnMainThread(benchmark::State& state) {
    Fixture f;
    ZantryOrvelConfigurationManager manager;
    auto parsed = ZantryOrvelConfigurationManager::ParseInBackground(f.document);
    if (!parsed) {
        state.SkipWithError("the document did not parse");
        return;
    }
    const std::optional<std::string> raw = f.document;
    for (auto _ : state) manager.ApplyPreParsed(raw, parsed);
    state.counters["document_kb"] = static_cast<double>(f.document.size()) / 1024.0;
}
BENCHMARK(BM_ApplyOnMainThread)->Unit(benchmark::kMicrosecond);

}  // namespace
