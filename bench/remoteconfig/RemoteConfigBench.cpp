// The cost of a fresh configuration document: parsing it off the main thread, and the swap
// that makes it live on the main thread (which must stay well under a millisecond).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/RegisterType.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelConfigurationManager.h"
#include "sdk/startup/remoteconfig/gate/RemoteConfigGate.h"
#include "sdk/startup/remoteconfig/refresh/ZantryOrvelRefreshController.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

// Game-style records: global namespace, so their keys are their plain names.
struct BenchTier {
    int level = 0;
    std::vector<int> rewards;
    std::string name;
    double factor = 1.0;
};
// The four names listed are the keys that Document() writes into its BenchTier objects, so a field
// renamed here needs the same change in that text.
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
    // The array is written by hand: the comma goes before each element but the first, so no
    // trailing comma, which JSON forbids, is left before the closing bracket. The loops below
    // follow the same pattern.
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
    // 40 sections of 20 small objects, 800 in all. Each section begins with its own comma because
    // the BenchOffer array always precedes it.
    for (int k = 0; k < 40; ++k) {
        text += ", \"UnreadSection" + std::to_string(k) + "\": [";
        for (int i = 0; i < 20; ++i) {
            if (i) text += ',';
            text += "{\"key\": \"value_" + std::to_string(i) + "\", \"weight\": 0.5}";
        }
        text += "]";
    }
    // The text "cohort_b" must occur in the document: two benchmarks search for it to make a
    // changed copy, and without a match std::string::replace would throw std::out_of_range.
    text += ", \"Zantry_Config\": {\"abi\": \"ab_2026_12\", \"coi\": \"cohort_b\"}}";
    return text;
}

// env is declared before document, so the test environment is up before the text is built and
// before the constructor body registers the two record types. It is also destroyed last.
class Fixture {
public:
    Fixture() : document(Document()) {
        Engine::RegisterType<BenchTier>();
        Engine::RegisterType<BenchOffer>();
    }
    Zantry::Moxel::Internal::ZantryOrvel::Testing::RemoteConfigTestEnvironment env;
    std::string document;
};

// The parse is called directly on the benchmark's thread, so the figure holds no cost of handing
// work to another thread.
void BM_ParseOffMainThread(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        auto parsed = ZantryOrvelConfigurationManager::ParseInBackground(f.document);
        if (!parsed) state.SkipWithError("the document did not parse");
        benchmark::DoNotOptimize(parsed);
    }
    // Total bytes over all iterations, from which the library derives a throughput next to the
    // time per parse.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.document.size()));
    state.counters["document_kb"] = static_cast<double>(f.document.size()) / 1024.0;
}
BENCHMARK(BM_ParseOffMainThread)->Unit(benchmark::kMillisecond);

// What the main thread pays once the parse is done.
void BM_ApplyOnMainThread(benchmark::State& state) {
    Fixture f;
    ZantryOrvelConfigurationManager manager;
    // Parsed once before the loop, so that only the swap is timed.
    auto parsed = ZantryOrvelConfigurationManager::ParseInBackground(f.document);
    if (!parsed) {
        state.SkipWithError("the document did not parse");
        return;
    }
    // The optional is built here because copying some 200 KB of text in each iteration would be
    // counted as apply time.
    const std::optional<std::string> raw = f.document;
    for (auto _ : state) manager.ApplyPreParsed(raw, parsed);
    state.counters["document_kb"] = static_cast<double>(f.document.size()) / 1024.0;
}
BENCHMARK(BM_ApplyOnMainThread)->Unit(benchmark::kMicrosecond);

using Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelManager;
using Zantry::Moxel::Internal::ZantryOrvel::ZantryOrvelRefreshController;

// The refresh's diff of a parsed document against the live map, on a worker thread.
void BM_RefreshDiffOffMainThread(benchmark::State& state) {
    Fixture f;
    auto parsed = ZantryOrvelConfigurationManager::ParseInBackground(f.document);
    std::string changedText = f.document;
    // 8 is the length of "cohort_b". Only the Zantry_Config record differs between the two texts,
    // so the diff has to go through the large equal sections to find one small change.
    changedText.replace(changedText.find("cohort_b"), 8, "cohort_c");
    auto changed = ZantryOrvelConfigurationManager::ParseInBackground(changedText);
    if (!parsed || !changed) {
        state.SkipWithError("the document did not parse");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ZantryOrvelRefreshController::Internal::ComputeChangedTypes(
            changed->JsonConfigurations, parsed->JsonConfigurations));
    state.counters["document_kb"] = static_cast<double>(f.document.size()) / 1024.0;
}
BENCHMARK(BM_RefreshDiffOffMainThread)->Unit(benchmark::kMicrosecond);

// A whole refresh from a loopback service; only the main thread's frames (the commit) and
// the ApplyAll are timed.
void BM_RefreshMainThreadShare(benchmark::State& state) {
    Fixture f;
    Engine::Testing::LoopbackServer server;
    std::string served = f.document;
    int round = 0;
    // The handler holds served by reference, so the loop can change what the service answers. It
    // is rewritten only between refreshes, since each iteration waits for its task to complete.
    server.On("/api/settings", [&served](const Engine::Testing::LoopbackServer::Seen&) {
        return Engine::Testing::LoopbackServer::Reply::Text(served);
    });
    Zantry::Moxel::Internal::ZantryOrvel::RemoteConfigSettings settings;
    settings.serviceAddresses.byServer = {server.Url("/"), "", ""};
    ZantryOrvelManager::SetSettings(settings);
    ZantryOrvelManager::ResetAndPrewarm();
    bool ready = false;
    Zantry::Moxel::Internal::ZantryOrvel::RemoteConfigGate::Run(settings, [&ready] { ready = true; });
    // The gate reports through the callback, so the world is pumped until ready is set. Timing a
    // refresh makes no sense before that, hence the early return.
    if (!f.env.PumpUntil([&ready] { return ready; })) {
        state.SkipWithError("the client did not start");
        return;
    }
    ZantryOrvelRefreshController::ResetState();
    for (auto _ : state) {
        // Starts again from the untouched document: after one replacement "cohort_b" is gone from
        // served and the next search would fail. The counter makes each text new (cohort_1,
        // cohort_2 and so on), so every refresh finds a change.
        served = f.document;
        served.replace(served.find("cohort_b"), 8, "cohort_" + std::to_string(++round));
        auto task = ZantryOrvelRefreshController::RefreshAsync(
            Engine::CancellationToken::None(), true);
        double mainThread = 0;
        // Only Step is added to the total. The sleep gives the service and the workers time to get
        // on and stays outside the measurement. Three steps of 50 us and an ApplyAll of 100 us
        // would be reported as 250 us, however long the download took.
        while (!task.IsCompleted()) {
            const auto start = std::chrono::steady_clock::now();
            f.env.world.Step(1);
            mainThread += std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                              .count();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const auto start = std::chrono::steady_clock::now();
        task.Result()->ApplyAll();
        mainThread += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Required by UseManualTime below: the reported time is this sum and not the wall clock of
        // the iteration.
        state.SetIterationTime(mainThread);
    }
    state.counters["document_kb"] = static_cast<double>(f.document.size()) / 1024.0;
}
// A fixed count keeps the run short, because the real time of an iteration is far longer than the
// manual time by which the library would otherwise choose the number.
BENCHMARK(BM_RefreshMainThreadShare)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
