/*
 * Checks the status records by building them directly, comparing their JSON text, key order and
 * value types, and then checks the Trigger methods through a real subscriber. The last test covers
 * the texts of the enumeration values and the refusal of values outside them. Key order is
 * compared exactly, so moving a Set call in a builder makes these tests fail.
 */
#include "sdk/analytics/hub/RsConfigStatusEventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "sdk/analytics/hub/RsConfigStatusExtensions.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;

// Collects the keys in iteration order, so comparing the result checks the order as well as the
// presence of each key.
std::vector<std::string> Keys(const AnalyticsDictionary& d) {
    std::vector<std::string> keys;
    for (const auto& e : d) keys.push_back(e.key);
    return keys;
}

TEST(RsConfigStatus, ACallRecordHasNoDataAndNamesItsStepAndOrigin) {
    const auto e = RsConfigStatusEventDispatcher::BuildCall(RsConfigStatusOrigin::NoCache,
                                                            "https://config.example/api/settings");
    // A call record must have no data at all, which is not the same as an empty dictionary.
    EXPECT_FALSE(e.Data.has_value());
    EXPECT_EQ(e.Context.ToJson(),
              R"({"url":"https://config.example/api/settings","step":"call","origin":"no_cache"})");

    const auto apply =
        RsConfigStatusEventDispatcher::BuildApplyConfig(RsConfigStatusOrigin::Cache, true);
    // ASSERT stops the test here if the data is missing, since the next line dereferences the
    // optional.
    ASSERT_TRUE(apply.Data.has_value());
    EXPECT_EQ(apply.Data->ToJson(), R"({"has_timeout":true,"step":"apply_config"})");
    EXPECT_EQ(apply.Context.ToJson(), R"({"step":"apply_config","origin":"cache"})");
}

TEST(RsConfigStatus, AStatusRecordListsItsMeasuresInOrderAndTransportDataNeverOverrides) {
    // AppConfigTtfbMs is left unset on purpose of the key check below: it is the one optional
    // timing that must not appear.
    ZantryOrvelInitAnalyticsInfo info;
    info.HttpResponseCode = 200;
    info.DurationInMilliseconds = 84.5;
    // Larger than 4294967295, so a size cut to 32 bits anywhere on the way would show up as
    // 705032704.
    info.PayloadSize = 5000000000ull;
    info.DeserializationTime = 12;
    info.ResponseBodyReadMs = 7;
    info.ConfigHttpHeadersStatus = ConfigHttpHeadersStatus::Received;
    info.ContentEncoding = ConfigContentEncoding::Br;
    // One key clashes with a measure and one is new, which covers both branches of the merge.
    const AnalyticsDictionary transport{{"http_response", "999"}, {"transport", "curl"}};

    const auto e = RsConfigStatusEventDispatcher::BuildStatus(RsConfigStatusOrigin::Engine, info,
                                                              "timed out", &transport);
    ASSERT_TRUE(e.Data.has_value());
    // Two of the three optional timings were set, so deserialization_time and
    // response_body_read_ms are listed and app_config_ttfb_ms is not. The transport key comes
    // after all the measures, and step is last because Finish adds it.
    EXPECT_EQ(Keys(*e.Data), (std::vector<std::string>{"http_response",
                                                       "download_time",
                                                       "has_cache",
                                                       "has_timeout",
                                                       "timeout_time_set",
                                                       "payload_size",
                                                       "format_issue",
                                                       "deserialization_time",
                                                       "no_network_at_init",
                                                       "prewarm_completed",
                                                       "ms_until_init_callback",
                                                       "ms_pre_network",
                                                       "ms_executor_wait",
                                                       "config_fetch_attempt",
                                                       "init_wait_budget_exceeded",
                                                       "config_http_headers_status",
                                                       "response_body_read_ms",
                                                       "etag_present",
                                                       "content_encoding",
                                                       "config_from_304",
                                                       "etag_changed",
                                                       "transport",
                                                       "step"}));
    // The measured 200 survives the transport's "999", and it is stored as text.
    EXPECT_EQ(*e.Data->Find("http_response")->Get<std::string>(), "200");
    // The test never sets this field, so the 1 is the default of the info struct.
    EXPECT_EQ(*e.Data->Find("config_fetch_attempt")->Get<int32_t>(), 1);
    EXPECT_EQ(*e.Data->Find("config_http_headers_status")->Get<std::string>(), "received");
    EXPECT_EQ(*e.Data->Find("content_encoding")->Get<std::string>(), "br");
    EXPECT_EQ(*e.Data->Find("payload_size")->Get<uint64_t>(), 5000000000ull);
    EXPECT_EQ(e.Context.ToJson(),
              R"({"error_message":"timed out","step":"status","origin":"engine"})");
}

TEST(RsConfigStatus, NothingIsBuiltOrRaisedWithoutASubscriber) {
    RsConfigStatusEventDispatcher dispatcher;
    dispatcher.TriggerCall(RsConfigStatusOrigin::Engine, "u");  // no subscriber: no-op
    std::vector<std::string> seen;
    // Only the status event gets a subscriber; the other two stay empty for the calls below.
    dispatcher.OnStatusChange.Add([&](const RsConfigStatusEvent& e) {
        seen.push_back(RsConfigStatusExtensions::ToApiString(e.Step));
    });
    dispatcher.TriggerCall(RsConfigStatusOrigin::Engine, "u");
    dispatcher.TriggerApplyConfig(RsConfigStatusOrigin::Engine, false);
    // Covers the smallest input: default measures, no error message and null transport data.
    dispatcher.TriggerStatusChange(RsConfigStatusOrigin::Engine, {}, "", nullptr);
    // Exactly one entry shows that the call and apply triggers did not reach the status
    // subscriber.
    EXPECT_EQ(seen, std::vector<std::string>{"status"});
}

TEST(RsConfigStatus, ValuesOutsideTheEnumerationsAreRefused) {
    // The enumerations have a fixed int32_t base, so casting 9 or -1 is well defined and the value
    // reaches the switch, where no case matches it.
    EXPECT_THROW(RsConfigStatusExtensions::ToApiString(static_cast<RsConfigStatusStep>(9)),
                 Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(RsConfigStatusExtensions::ToApiString(static_cast<RsConfigStatusOrigin>(-1)),
                 Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(RsConfigStatusExtensions::ToApiString(ConfigHttpHeadersStatus::NotStarted),
              "not_started");
    EXPECT_EQ(RsConfigStatusExtensions::ToApiString(ConfigContentEncoding::None), "none");
}

}  // namespace
