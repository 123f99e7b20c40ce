// What both QEL benchmarks record: the same device facts, the same game-start data and the
// same per-event figures.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/qel/ZantryAnalyticsEventParameters.h"

namespace QelBench {

using namespace Zantry::Moxel::Internal::Analytics;

// Constant answers keep real device lookups out of the timings and give both benchmarks the same
// record fields. The lambdas capture nothing, so the result can outlive this call.
inline ZantryAnalyticsEventParameters::Sources Sources() {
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

// The level repeats every 30 events while the game count keeps rising: 31 gives level "1" and
// count 31. The explicit types yield a mix of strings, 32-bit integers and a float.
inline AnalyticsDictionary GameStartData(int i) {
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

// Median and 99th percentile of the per-event times, in microseconds.
inline void Report(benchmark::State& state, std::vector<double>& us) {
    // Without samples, the index 0 computed below would already lie outside the vector.
    if (us.empty()) return;
    // Sorts the caller's vector in place, so the order in which the events were timed is lost.
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    // Multiplying first keeps the integer division exact enough: 20,000 samples give index 19,800,
    // and a single sample gives 0, so the index stays below the size.
    state.counters["p99_us"] = us[us.size() * 99 / 100];
}

}  // namespace QelBench
