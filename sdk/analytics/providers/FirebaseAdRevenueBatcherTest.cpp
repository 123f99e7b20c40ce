/*
 * Drives the batcher through Add and Load and checks the result, the out parameters, the stored
 * text and the log lines. Most tests use a FakeStore and a runner that executes actions inside
 * Add, so stored values can be checked right after each call; the last one uses the default store
 * and runner. The amounts are chosen around a default threshold of 0.01. Each test opens a
 * ProvidersTestScope first, and some read the log through it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/analytics/providers/FirebaseAdRevenueBatcher.h"
#include "sdk/analytics/providers/testing/ProvidersTestScope.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Result = FirebaseAdRevenueBatcher::Result;
using Format = ImpressionAdUnitFormat;

// A store of our own that counts its flushes; the main thread runs at once.
struct FakeStore {
    std::map<std::string, std::string> values;
    int flushes = 0;
    // The three functions capture this, so the FakeStore has to stay in place and outlive any
    // batcher built from it.
    FirebaseAdRevenueBatcher::Store Store() {
        // The count check keeps a read of a missing key from inserting an empty entry through
        // operator[].
        return {[this](const std::string& k) { return values.count(k) ? values[k] : ""; },
                [this](const std::string& k, const std::string& v) { values[k] = v; },
                [this] { ++flushes; }};
    }
};

FirebaseAdRevenueEventConfig Enabled(const std::string& customEvents = "", bool byFormat = false) {
    FirebaseAdRevenueEventConfig c;
    c.enabled = true;
    c.aggregateRevenueByFormat = byFormat;
    c.customEvents = customEvents;
    return c;
}

FirebaseAdRevenueBatcher Batcher(FakeStore& store, FirebaseAdRevenueEventConfig config) {
    // The batcher holds a mutex and can't be moved; returning a temporary works because C++17
    // builds it directly in the caller's variable.
    return FirebaseAdRevenueBatcher([config] { return std::optional(config); }, store.Store(),
                                    [](std::function<void()> f) { f(); });
}

// The sums run 0.004, 0.008, 0.011: the first two stay below 0.01, the third crosses it. Only the
// crossing flushes the store, and the stored amount returns to "0".
TEST(FirebaseAdRevenueBatcherTest, RevenuesAddUpToTheThresholdThenStartAgainFromZero) {
    Testing::ProvidersTestScope scope;
    FakeStore store;
    auto batcher = Batcher(store, Enabled());
    batcher.Load();
    std::string name;
    double total = -1;
    EXPECT_EQ(batcher.Add(0.004, "FR", Format::Interstitial, name, total), Result::Pending);
    EXPECT_EQ(store.flushes, 0);
    EXPECT_EQ(batcher.Add(0.004, "FR", Format::Interstitial, name, total), Result::Pending);
    EXPECT_EQ(store.values[FirebaseAdRevenueBatcher::kPendingKey], "0.008");
    EXPECT_EQ(batcher.Add(0.003, "FR", Format::Interstitial, name, total), Result::Send);
    // Compared with a tolerance because the decimal amounts have no exact binary form and their
    // sum may be off in the last digits.
    EXPECT_NEAR(total, 0.011, 1e-12);
    EXPECT_EQ(name, "ad_revenue");
    EXPECT_EQ(store.values[FirebaseAdRevenueBatcher::kPendingKey], "0");
    EXPECT_EQ(store.flushes, 1);
    EXPECT_EQ(
        scope.ads.analytics.log().Count("ad_revenue: 0.0110 >= 0.0100 (country 'FR'), sending"),
        1u);
}

TEST(FirebaseAdRevenueBatcherTest, CountryRulesPickTheThresholdAndTheName) {
    // Three kinds of rule: threshold and name both set, a negative threshold with a name, and a
    // threshold without a name.
    const std::string rules =
        R"({"items":[{"countries":["US"],"threshold":0.05,"event_name":"ad_revenue_us"},
                     {"countries":["DE","AT"],"threshold":-1,"event_name":"ad_revenue_dach"},
                     {"countries":["JP"],"threshold":0.001}]})";
    struct Case {
        std::string country;
        double revenue;
        Result result;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"us", 0.02, Result::Pending, "ad_revenue_us"},  // 0.05 in the US, any case
        {"US", 0.06, Result::Send, "ad_revenue_us"},
        {"at", 0.02, Result::Send, "ad_revenue_dach"},  // -1: the default 0.01, own name
        {"JP", 0.002, Result::Send, "ad_revenue"},      // no name: the default
        {"", 0.005, Result::Pending, "ad_revenue"},     // no country, no rule
    };
    // A fresh store and batcher per case keep one revenue from adding to the next; otherwise the
    // pending 0.02 of "us" would count towards "US".
    for (const auto& c : cases) {
        Testing::ProvidersTestScope scope;
        FakeStore store;
        auto batcher = Batcher(store, Enabled(rules));
        std::string name;
        double total = 0;
        EXPECT_EQ(batcher.Add(c.revenue, c.country, Format::Banner, name, total), c.result)
            << c.country;
        EXPECT_EQ(name, c.name) << c.country;
    }
}

// The inner scope destroys the first batcher, so the 0.006 can reach the second one only through
// the store.
TEST(FirebaseAdRevenueBatcherTest, PendingAmountsSurviveARestart) {
    Testing::ProvidersTestScope scope;
    FakeStore store;
    {
        auto batcher = Batcher(store, Enabled());
        batcher.Load();
        std::string name;
        double total = 0;
        EXPECT_EQ(batcher.Add(0.006, "FR", Format::RewardedVideo, name, total), Result::Pending);
    }
    // An unreadable amount under another key must not stop Load from taking the valid one.
    store.values[FirebaseAdRevenueBatcher::KeyOf(Format::Banner)] = "not a number";
    auto next = Batcher(store, Enabled());
    next.Load();
    // If this call added the stored 0.006 again, the total below would be 0.017 instead of 0.006 +
    // 0.005 = 0.011.
    next.Load();  // once per process
    std::string name;
    double total = 0;
    EXPECT_EQ(next.Add(0.005, "FR", Format::RewardedVideo, name, total), Result::Send);
    EXPECT_NEAR(total, 0.011, 1e-12);
}

// In a shared sum the two amounts of 0.006 would make 0.012 and send; kept apart, both wait, and
// only Interstitial crosses with 0.006 + 0.005.
TEST(FirebaseAdRevenueBatcherTest, PerFormatAmountsAccumulateApart) {
    Testing::ProvidersTestScope scope;
    FakeStore store;
    auto batcher = Batcher(store, Enabled("", true));
    std::string name;
    double total = 0;
    EXPECT_EQ(batcher.Add(0.006, "FR", Format::Interstitial, name, total), Result::Pending);
    EXPECT_EQ(batcher.Add(0.006, "FR", Format::RewardedVideo, name, total), Result::Pending);
    EXPECT_EQ(store.values["ZantryMoxel.Firebase.AdRevenue.Pending.Interstitial"], "0.006");
    EXPECT_EQ(store.values["ZantryMoxel.Firebase.AdRevenue.Pending.RewardedVideo"], "0.006");
    EXPECT_EQ(batcher.Add(0.005, "FR", Format::Interstitial, name, total), Result::Send);
    EXPECT_NEAR(total, 0.011, 1e-12);
    // No format: the all-formats amount.
    EXPECT_EQ(batcher.Add(0.001, "FR", std::nullopt, name, total), Result::Pending);
    EXPECT_EQ(store.values[FirebaseAdRevenueBatcher::kPendingKey], "0.001");
}

TEST(FirebaseAdRevenueBatcherTest, DisabledOrInvalidRulesChangeNothingStored) {
    Testing::ProvidersTestScope scope;
    FakeStore store;
    std::string name;
    double total = 0;
    FirebaseAdRevenueEventConfig off;
    // A revenue of 1 is far above the threshold, so Disabled can come only from the config check,
    // which returns before anything is summed or stored.
    EXPECT_EQ(Batcher(store, off).Add(1, "US", Format::Banner, name, total), Result::Disabled);
    FirebaseAdRevenueBatcher absent([] { return std::nullopt; }, store.Store(),
                                    [](std::function<void()> f) { f(); });
    EXPECT_EQ(absent.Add(1, "US", Format::Banner, name, total), Result::Disabled);
    // Has to come before the next batcher, whose Add writes to the same store.
    EXPECT_TRUE(store.values.empty());

    auto invalid = Batcher(store, Enabled("{not json"));
    // With the rules unreadable, the defaults still apply: 0.02 is above 0.01 and goes out as
    // "ad_revenue".
    EXPECT_EQ(invalid.Add(0.02, "US", Format::Banner, name, total), Result::Send);
    EXPECT_EQ(name, "ad_revenue");
    // Only the fixed start of the message is given, since the JSON reader's own error text follows
    // it.
    EXPECT_EQ(scope.ads.analytics.log().Count(
                  "Ignoring the country rules, customEvents is not valid JSON: "),
              1u);
}

TEST(FirebaseAdRevenueBatcherTest, TheDefaultStoreIsTheKeyValueStoreWrittenOnTheMainThread) {
    Testing::ProvidersTestScope scope;
    // Leaving out store and runner selects PlayerPrefs and EngineThreadExecutor. The check below
    // expects the write to be done when Add returns.
    FirebaseAdRevenueBatcher batcher([] { return std::optional(Enabled()); });
    std::string name;
    double total = 0;
    EXPECT_EQ(batcher.Add(0.0025, "FR", Format::Banner, name, total), Result::Pending);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(FirebaseAdRevenueBatcher::kPendingKey), "0.0025");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
