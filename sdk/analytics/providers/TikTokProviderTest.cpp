#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/analytics/ads/AdMobImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/FakeImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/ads/MaxImpressionAnalyticsInfo.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/providers/TikTokProvider.h"
#include "sdk/analytics/providers/testing/ProvidersTestScope.h"
#include "vendor/tiktok/TikTok.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Testing::ProvidersTestScope;
using Vendor::TikTok::TikTokStandIn;
using M = AnalyticsManager;

// An empty optional stands for a missing configuration record, which is a different case from a
// record holding false. Only readConfiguration and includesMax are filled in; the other two
// functions stay empty, and calling an empty std::function throws std::bad_function_call.
TikTokSources Sources(std::optional<bool> enabled) {
    TikTokSources s;
    s.readConfiguration = [enabled]() -> std::optional<TikTokConfiguration> {
        if (!enabled) return std::nullopt;
        return TikTokConfiguration{*enabled};
    };
    s.includesMax = [] { return true; };
    return s;
}

AnalyticsProviderInfo Info(const std::string& country, bool analytics) {
    AnalyticsProviderInfo info;
    AnalyticsGdprConsent c;
    c.CountryCode = country;
    c.ExplicitConsentGivenForAnalytics = analytics;
    info.Consent = c;
    return info;
}

// Returns the keys in stored order, so a comparison also checks the order of the payload.
std::vector<std::string> Keys(const TTDictionary& d) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    return keys;
}

std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const auto& e : TikTokStandIn::Events()) names.push_back(e.name);
    return names;
}

TEST(TikTokProviderTest, GatesSetTheirStatusInOrder) {
    struct Case {
        std::optional<bool> enabled;
        std::optional<AnalyticsProviderInfo> info;
        std::string appId, token, status;
    };
    // Its Consent is left unassigned, which is what leads to the "consent unavailable" status.
    AnalyticsProviderInfo noConsent;
    // Each blocked row also shows which gate comes first. The "fr" row has no analytics consent,
    // yet it stops at the missing app id, so only upper-case "FR" counts as France. The last row
    // starts without analytics consent because the country is US.
    for (const Case& c : std::vector<Case>{
             {std::nullopt, Info("US", true), "app", "tok", "Disabled (ZantryOrvel kill switch)"},
             {true, noConsent, "app", "tok", "Blocked (consent unavailable)"},
             {true, Info("FR", false), "app", "tok", "Blocked (France, no analytics consent)"},
             {true, Info("fr", false), "", "tok", "Blocked (TikTok App ID missing)"},
             {true, Info("FR", true), "app", "", "Blocked (TikTok Access Token missing)"},
             {true, Info("US", false), "app", "tok", "Initialized"}}) {
        // A fresh scope per row keeps the static state of one row from reaching the next.
        ProvidersTestScope scope;
        TikTokAnalyticsProvider provider(c.appId, c.token, "", Sources(c.enabled));
        provider.Instantiate("MaxAds");
        // Before Initialize only the kill switch matters: the row without a record has no
        // handlers, the others have them even if a later gate will block.
        EXPECT_EQ(provider.HandlersRegistered(), c.enabled.value_or(false)) << c.status;
        provider.Initialize(*c.info);
        EXPECT_EQ(TikTokDiagnostics::LastStatus, c.status);
        // A blocked start must take the handlers away again, or events would keep filling a queue
        // that is not sent.
        EXPECT_EQ(provider.HandlersRegistered(), c.status == "Initialized") << c.status;
    }
}

TEST(TikTokProviderTest, QueueOf512FlushedRightAfterStartAndTheTokenIsMasked) {
    ProvidersTestScope scope;
    TikTokAnalyticsProvider provider("app", "secret-token-1234", "", Sources(true));
    provider.Instantiate("MaxAds");
    // The level event takes the first slot and leaves 511, so the last of the 512 logins finds the
    // queue full. That gives 512 queued events and one drop message.
    M::TrackLevelComplete(7);
    for (int i = 0; i < 512; ++i) M::TrackLogin();
    EXPECT_EQ(TikTokWrapper::QueueLength(), 512u);
    EXPECT_EQ(scope.ads.analytics.log().Count(
                  "Dropping TikTok event: queue is full (512/512). SDK not initialized yet."),
              1u);
    provider.Initialize(Info("US", true));
    // One initialize call plus the 512 queued events: AchieveLevel, then 511 logins. The queue is
    // flushed inside Initialize, with no frame stepped in between.
    ASSERT_EQ(TikTokStandIn::Calls().size(), 513u);
    EXPECT_EQ(TikTokStandIn::Calls()[0], "InitializeSdk(0)");
    EXPECT_EQ(TikTokStandIn::Calls()[1], "Track(AchieveLevel)");
    EXPECT_EQ(TikTokStandIn::Events()[0].eventId.size(), 36u);
    EXPECT_EQ(scope.ads.analytics.log().Count("\"accessToken\":\"****1234\""), 1u);
    EXPECT_EQ(scope.ads.analytics.log().Count("secret-token"), 0u);
    // With exactly four characters, showing the last four would reveal the whole secret, so only
    // the stars remain.
    EXPECT_EQ(TikTokWrapper::MaskSecret("abcd"), "****");
    EXPECT_EQ(TikTokWrapper::MaskSecret(""), "");
}

TEST(TikTokProviderTest, ThrowingSdkIsContained) {
    ProvidersTestScope scope;
    TikTokStandIn::script().throwOnInitialize = true;
    TikTokAnalyticsProvider provider("app", "tok", "", Sources(true));
    provider.Instantiate("MaxAds");
    M::TrackLogin();
    provider.Initialize(Info("US", true));
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(TikTokDiagnostics::LastStatus.rfind("Initialize failed: ", 0), 0u);
    EXPECT_NE(TikTokDiagnostics::LastStatus.find("stand-in refused to start"), std::string::npos);
    EXPECT_FALSE(TikTokWrapper::IsInitialized());
    // The login queued before the failed start is kept for a later attempt.
    EXPECT_EQ(TikTokWrapper::QueueLength(), 1u);

    TikTokStandIn::script().throwOnInitialize = false;
    TikTokStandIn::script().throwOnTrack = true;
    // Calls the wrapper directly, past the provider's gates. This start succeeds and flushes the
    // kept login, whose Track throws; the exception is logged once and the wrapper still counts as
    // initialized.
    TikTokWrapper::Initialize("app", "tok", "", false);
    EXPECT_TRUE(TikTokWrapper::IsInitialized());
    EXPECT_EQ(scope.ads.analytics.log().Count("Failed to track TikTok event: stand-in refused the event"),
              1u);
}

TEST(TikTokProviderTest, OnlySpendingSendsCreditsAndAdActivityMaps) {
    ProvidersTestScope scope;
    TikTokAnalyticsProvider provider("app", "tok", "", Sources(true));
    // Instantiate is skipped here, yet the events below arrive, so Initialize registers the
    // handlers itself when they are not there yet.
    provider.Initialize(Info("US", true));
    // Incoming resources produce no event; only the outgoing 5 below becomes SpendCredits.
    M::TrackItemTransaction(ItemTransactionParameters(ItemTransactionInfo{}, 4, TransactionType::In));
    M::TrackItemTransaction(
        ItemTransactionParameters(ItemTransactionInfo{}, 5, TransactionType::Out, ResourceType::COINS));
    M::TrackSignUp();
    M::TrackPageView();  // not a TikTok event
    ASSERT_EQ(Sent(), (std::vector<std::string>{"SpendCredits", "Registration"}));
    const auto& credits = TikTokStandIn::Events()[0].properties;
    EXPECT_EQ(Keys(credits), (std::vector<std::string>{"nb_units", "content_type"}));
    // The integer amount 5 is stored as a double, so std::get<double> is the alternative to read.
    EXPECT_EQ(std::get<double>(credits[0].second->value), 5.0);
}

TEST(TikTokProviderTest, RevenuePayloadsKeepTheirKeyOrderDropNullsAndGoOutOnTheMainThread) {
    ProvidersTestScope scope;
    AdMobImpressionAnalyticsInfo admob;
    auto payload = TikTokAdRevenuePayloadBuilder::Build(admob);
    ASSERT_TRUE(payload);
    // The builder keeps keys with unknown values as null entries; they disappear only in this
    // step.
    TikTokEventPropertiesSanitizer::RemoveNullValues(&*payload);
    EXPECT_EQ(Keys(*payload),
              (std::vector<std::string>{"device_ad_mediation_platform", "response_id", "ad_unit",
                                        "ad_network", "instance_name", "instance_id", "placement",
                                        "currency", "precision", "ab", "segment_name"}))
        << "the unknown revenue is dropped";
    // Sources sets includesMax to return true, and the sample comes out with a revenue key, unlike
    // the AdMob payload above.
    const auto sample = TikTokAdRevenuePayloadBuilder::BuildDebugSamplePayload(Sources(true));
    ASSERT_TRUE(sample);
    EXPECT_EQ(Keys(*sample), (std::vector<std::string>{"device_ad_mediation_platform", "revenue",
                                                      "country_code", "network_name", "ad_format",
                                                      "ad_unit_id", "placement",
                                                      "network_placement"}));

    // One null entry sits at each level: "drop" inside the nested dictionary and "gone" beside it.
    // Both must go, while "inner" stays because its own value is not null.
    TTDictionary nested{{"keep", std::make_shared<Vendor::TikTok::TTValue>(Vendor::TikTok::TTValue{1.0})},
                        {"drop", nullptr}};
    TTDictionary outer{{"inner", std::make_shared<Vendor::TikTok::TTValue>(Vendor::TikTok::TTValue{nested})},
                       {"gone", nullptr}};
    TikTokEventPropertiesSanitizer::RemoveNullValues(&outer);
    ASSERT_EQ(Keys(outer), (std::vector<std::string>{"inner"}));
    EXPECT_EQ(Keys(std::get<TTDictionary>(outer[0].second->value)), (std::vector<std::string>{"keep"}));

    TikTokAnalyticsProvider provider("app", "tok", "", Sources(true));
    provider.Initialize(Info("US", true));
    // Of the three impressions only the last may be sent: this one has no revenue, and the fake
    // one has revenue but is not of a type that produces a payload.
    auto withoutRevenue = std::make_shared<MaxImpressionAnalyticsInfo>();
    AdsCommonEvents::Instance()->Impression(withoutRevenue);
    auto fake = std::make_shared<FakeImpressionAnalyticsInfo>();
    fake->Revenue = 0.1;
    AdsCommonEvents::Instance()->Impression(fake);
    auto paid = std::make_shared<MaxImpressionAnalyticsInfo>();
    paid->Revenue = 0.02;
    // join makes sure the impression was fully raised before the next check, so an empty event
    // list shows a deferred send and not a thread that has yet to run.
    std::thread([paid] { AdsCommonEvents::Instance()->Impression(paid); }).join();
    EXPECT_TRUE(TikTokStandIn::Events().empty()) << "the send waits for the main thread";
    // StepUntil drains the main thread's queue, which is where the waiting send runs.
    ASSERT_TRUE(scope.StepUntil([] { return !TikTokStandIn::Events().empty(); }));
    EXPECT_TRUE(TikTokStandIn::Events()[0].isAdRevenue);
    EXPECT_EQ(TikTokStandIn::Events().size(), 1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
