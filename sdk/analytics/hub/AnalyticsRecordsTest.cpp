/*
 * Checks the plain data side of analytics without the hub: record defaults, conversions, equality,
 * and how dictionaries are filled, cleaned, written as JSON and read back. Each test builds its
 * own values, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

#include "engine/core/Exceptions.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/ConvertUtils.h"
#include "sdk/analytics/hub/DictionaryExtensions.h"
#include "sdk/analytics/hub/GameFinishedParameters.h"
#include "sdk/analytics/hub/GameStartedParameters.h"
#include "sdk/analytics/hub/ItemTransactionInfo.h"
#include "sdk/analytics/hub/PerformanceMetricsAnalyticsInfo.h"
#include "sdk/analytics/hub/ZantryOrvelAbTestAnalyticsInfo.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;

TEST(AnalyticsRecords, DefaultsOfTheGameRecords) {
    const GameFinishedParameters finished;
    EXPECT_EQ(finished.levelDefinitionID, "level");
    // The level is present but empty. That differs from no level at all, which the optional can
    // also express.
    EXPECT_EQ(finished.level, std::optional<std::string>(""));
    EXPECT_EQ(finished.gameDuration, 0);
    const GameStartedParameters started;
    EXPECT_EQ(started.loop, 1);
    EXPECT_TRUE(started.levelDefinitionID.empty());
    EXPECT_TRUE(started.eventContextProperties.empty());
}

// Valid levels run from 0 to 1 inclusive, and anything outside gives empty text. The percentage is
// rounded, not cut: 0.996 becomes 100%.
TEST(AnalyticsRecords, BatteryLevelText) {
    struct Case {
        float level;
        const char* text;
    };
    for (const Case& c : {Case{0.42f, "42%"}, Case{1.0f, "100%"}, Case{0.0f, "0%"},
                          Case{0.996f, "100%"}, Case{-1.0f, ""}, Case{1.01f, ""}}) {
        PerformanceMetricsAnalyticsInfo info;
        info.BatteryLevel = c.level;
        EXPECT_EQ(info.GetBatteryLevelAsString(), c.text) << c.level;
    }
}

TEST(AnalyticsRecords, ByteToMegaByteCutsTowardZero) {
    // 1.5 times 1048576 bytes gives 1, and one byte less than a megabyte gives 0. For the negative
    // value, cutting gives -1 where rounding down would give -2.
    EXPECT_EQ(ConvertUtils::ByteToMegaByte(1572864.0f), 1);
    EXPECT_EQ(ConvertUtils::ByteToMegaByte(1048575.0f), 0);
    EXPECT_EQ(ConvertUtils::ByteToMegaByte(-1572864.0f), -1);
    EXPECT_EQ(ConvertUtils::ByteToMegaByte(1e30f), 2147483647);  // clamped, not undefined
}

// The third argument takes no part in equality, so it must stay out of the hash too: equal records
// need equal hashes to work in an unordered set.
TEST(AnalyticsRecords, AbTestRecordsCompareTestAndCohortOnly) {
    const ZantryOrvelAbTestAnalyticsInfo a("test", "cohort", "v1");
    const ZantryOrvelAbTestAnalyticsInfo b("test", "cohort", "v2");
    const ZantryOrvelAbTestAnalyticsInfo c("test", "other", "v1");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_FALSE(a == c);
    // A missing cohort id and an empty one are the same.
    EXPECT_EQ(ZantryOrvelAbTestAnalyticsInfo("test", ""),
              ZantryOrvelAbTestAnalyticsInfo("test", {}));
    EXPECT_EQ(a.ToString(), "test - cohort - v1");
    std::unordered_set<ZantryOrvelAbTestAnalyticsInfo> set{a, b, c};
    // Since a equals b, the set keeps one of them, plus c.
    EXPECT_EQ(set.size(), 2u);
}

enum class Coin { gold_coin, gem };
ENGINE_ENUM(Coin, gold_coin, gem)

TEST(AnalyticsRecords, ItemNamedByAnEnumerationValueTakesItsName) {
    const ItemTransactionInfo item(Coin::gold_coin, ItemType::soft_currency);
    EXPECT_EQ(item.itemName, "gold_coin");
}

// An empty string counts as missing in AddIfNotNullOrEmpty, so the fallback is used, and without a
// fallback the key is not added.
TEST(DictionaryExtensionsTest, AddsOnlyWhatIsThere) {
    AnalyticsDictionary d;
    DictionaryExtensions::AddIfNotNullOrEmpty(d, "a", std::string(), std::nullopt);
    DictionaryExtensions::AddIfNotNullOrEmpty(d, "b", std::nullopt, std::nullopt);
    EXPECT_TRUE(d.empty());
    DictionaryExtensions::AddIfNotNullOrEmpty(d, "a", std::string(), std::string("fallback"));
    DictionaryExtensions::AddIfNotNull(d, "c", std::string("x"), std::nullopt);
    DictionaryExtensions::AddIfNotNull(d, "d", std::optional<int32_t>());
    DictionaryExtensions::AddIfNotNull(d, "e", std::optional<double>(2.5));
    DictionaryExtensions::AddIfNotNull(d, "f", AnalyticsValue());
    // The enumeration value is stored under its name, "consumable", not its number.
    DictionaryExtensions::AddIfNotNull(d, "g", std::optional<ItemType>(ItemType::consumable),
                                       std::nullopt);
    EXPECT_EQ(d.ToJson(), R"({"a":"fallback","c":"x","e":2.5,"g":"consumable"})");
    // Adding fails on a key already present, as a dictionary's add does.
    EXPECT_THROW(DictionaryExtensions::AddIfNotNull(d, "c", std::string("y"), std::nullopt),
                 Engine::ArgumentException);
}

TEST(DictionaryExtensionsTest, RemoveNullValuesCleansNestedMapsAndToJsonUsesIt) {
    AnalyticsDictionary inner{{"keep", 1}, {"drop", AnalyticsValue()}};
    AnalyticsDictionary d{{"x", AnalyticsValue()}, {"inner", inner}, {"n", 3.25}};
    // The dictionary is passed with its nulls still in place, so ToJson has to do the cleaning, in
    // the nested map as well.
    EXPECT_EQ(DictionaryExtensions::ToJson(d), R"({"inner":{"keep":1},"n":3.25})");
    // What remains is "inner" and "n"; only top-level entries are counted.
    EXPECT_EQ(DictionaryExtensions::RemoveNullValues(d).size(), 2u);
}

TEST(AnalyticsDictionaryTest, JsonReadsNestedValuesAndRefusesNonObjects) {
    const auto d = AnalyticsDictionary::FromJson(
        R"({"name":"game_start","id":"abc","data":{"session_length":3725,"list":[1,"a"]}})");
    ASSERT_NE(d.Find("data"), nullptr);
    const auto* data = d.Find("data")->Get<AnalyticsDictionary>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Find("session_length")->AsInt64(), 3725);
    // Empty text reads as an empty dictionary, whereas malformed text and a valid JSON array both
    // throw.
    EXPECT_TRUE(AnalyticsDictionary::FromJson("").empty());
    EXPECT_THROW(AnalyticsDictionary::FromJson("{not json"), Engine::FormatException);
    EXPECT_THROW(AnalyticsDictionary::FromJson("[1,2]"), Engine::FormatException);
}

}  // namespace
