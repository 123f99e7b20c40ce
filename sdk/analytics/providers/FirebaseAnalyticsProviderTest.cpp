/*
 * Drives the provider from the hubs' side and checks what reaches Firebase, as recorded by
 * FirebaseStandIn, and what the crash-key map holds. The tests open a ProvidersTestScope, build a
 * provider with Provider, give or refuse consent, then raise games, custom events or impressions.
 * Starting Firebase is asynchronous, so tests step the world until the state they wait for is
 * reached. Hubs, wrapper and storage are shared, which is why the scope comes first and cases in a
 * loop get their own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/providers/FirebaseAnalyticsProvider.h"
#include "sdk/analytics/providers/testing/ProvidersTestScope.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Testing::ProvidersTestScope;
using Vendor::Firebase::FirebaseStandIn;
using M = AnalyticsManager;
using nlohmann::json;

AnalyticsProviderInfo Info(bool analyticsConsent) {
    AnalyticsProviderInfo info;
    info.Consent = ProvidersTestScope::Consent(analyticsConsent);
    return info;
}

// Instantiate follows at once because impressions use the mediation name and the batcher. With
// default sources both readers are empty, so there is no configuration.
std::shared_ptr<FirebaseAnalyticsProvider> Provider(const std::string& mediation = "MAX",
                                                    FirebaseAnalyticsProvider::Sources s = {}) {
    auto p = std::make_shared<FirebaseAnalyticsProvider>(true, std::move(s));
    p->Instantiate(mediation);
    return p;
}

// Initialize merely begins the start, so the world is stepped until Firebase reports ready. A
// failed ASSERT leaves just this helper; the calling test goes on.
void Consent(ProvidersTestScope& scope, FirebaseAnalyticsProvider& provider) {
    provider.Initialize(Info(true));
    ASSERT_TRUE(scope.StepUntil([] { return FirebaseAnalyticsWrapper::IsFirebaseInitialized(); }));
}

// The parameters of the n-th logged event of that name.
json Parameters(const std::string& event, size_t n = 0) {
    // The name is tested first, so seen grows just for matching events, and n starts at 0.
    size_t seen = 0;
    for (const auto& r : FirebaseStandIn::RecordsOf("LogEvent"))
        if (r.key == event && seen++ == n) return json::parse(r.value);
    return json();
}

void PlayGame(bool won, float score) {
    GameStartedParameters start;
    start.level = "7";
    M::TrackGameStarted(start);
    GameFinishedParameters finish;
    finish.level = "7";
    finish.status = won;
    finish.score = score;
    M::TrackGameFinished(finish);
}

// Currency is not set here; the paid-impression test expects USD, the record's default. An empty
// revenue or format stands for an impression that reported none.
void RaiseImpression(std::optional<ImpressionAdUnitFormat> format, std::optional<double> revenue,
                     const std::string& country = "US") {
    auto impression = std::make_shared<ImpressionAnalyticsInfo>();
    impression->AdUnitFormat = format;
    impression->Revenue = revenue;
    impression->AdNetworkName = "NetA";
    impression->AdUnitId = "unit-1";
    impression->Precision = "exact";
    impression->Country = country;
    impression->AppVersion = "1.0";
    AdsCommonEvents::Instance()->Impression(impression);
}

TEST(FirebaseAnalyticsProviderTest, LevelEventsAndTheGamesPlayedMilestone) {
    struct Case {
        int gamesBefore;
        bool won;
        std::vector<std::string> events;
    };
    // Four earlier games make this the fifth, a milestone; three make it the fourth, which is
    // none; zero makes it the first, again a milestone. level_up is expected for the won game
    // alone.
    const std::vector<Case> cases = {
        {4, true, {"level_start", "level_up", "level_end", "games_played"}},
        {3, false, {"level_start", "level_end"}},
        {0, false, {"level_start", "level_end", "games_played"}},
    };
    for (const auto& c : cases) {
        // A new scope for each case, so counts, keys and logged events do not carry over. Declared
        // before the provider, it is destroyed after it.
        ProvidersTestScope scope;
        auto provider = Provider();
        Consent(scope, *provider);
        // Raises the stored count without playing, so these earlier games log no events.
        for (int i = 0; i < c.gamesBefore; ++i)
            AnalyticsStorageHelper::Instance().IncrementGameCount();
        PlayGame(c.won, 12.5f);
        EXPECT_EQ(ProvidersTestScope::FirebaseEvents(), c.events) << c.gamesBefore;
        const json end = Parameters("level_end");
        EXPECT_EQ(end["level"], "7");
        EXPECT_EQ(end["score"], "12.5") << "a float travels as text";
        if (c.events.back() == "games_played") {
            EXPECT_EQ(Parameters("games_played")["value"], std::to_string(c.gamesBefore + 1));
        }
        EXPECT_EQ(scope.keys["game_status"], "finished");
    }
}

TEST(FirebaseAnalyticsProviderTest, ValuesKeepDoublesAndInt64sAndSendTheRestAsTextLeavingNoneOut) {
    ProvidersTestScope scope;
    auto provider = Provider();
    Consent(scope, *provider);
    // Several types in one event, since the conversion is decided per value: int64 and double stay
    // numbers, int32, float and bool become text, and the none value is left out.
    EventContextProperties context{
        {"i32", int32_t(3)}, {"i64", int64_t(1) << 40},  {"d", 0.0021},          {"f", 2.5f},
        {"b", true},         {"none", std::monostate{}}, {"s", std::string("x")}};
    M::TrackCustomEvent("typed", std::nullopt,
                        std::vector<AnalyticsProvider>{AnalyticsProvider::FirebaseAnalytics},
                        &context);
    const json p = Parameters("typed");
    ASSERT_TRUE(p.is_object()) << "an event with a none value is still sent";
    EXPECT_EQ(p["i32"], "3");
    EXPECT_TRUE(p["i64"].is_number_integer());
    // 1 << 40 is 1099511627776, beyond 32 bits, so a narrowed value would show.
    EXPECT_EQ(p["i64"].get<int64_t>(), int64_t(1) << 40);
    EXPECT_TRUE(p["d"].is_number_float());
    EXPECT_DOUBLE_EQ(p["d"].get<double>(), 0.0021);
    EXPECT_EQ(p["f"], "2.5");
    EXPECT_EQ(p["b"], "true");
    EXPECT_EQ(p["s"], "x");
    EXPECT_FALSE(p.contains("none"));
    // A custom event not naming Firebase is not sent.
    M::TrackCustomEvent("qel_only", std::nullopt,
                        std::vector<AnalyticsProvider>{AnalyticsProvider::ZantryAnalytics});
    EXPECT_EQ(ProvidersTestScope::FirebaseEvents(), std::vector<std::string>{"typed"});
}

TEST(FirebaseAnalyticsProviderTest, EventsAfterConsentWaitForTheStartAndThoseBeforeAreDropped) {
    ProvidersTestScope scope;
    // The delay keeps the start pending long enough for two events to be queued.
    FirebaseStandIn::SetLatency(std::chrono::milliseconds(100));
    auto provider = Provider();
    const std::vector<AnalyticsProvider> firebase{AnalyticsProvider::FirebaseAnalytics};
    M::TrackCustomEvent("before_consent", std::nullopt, firebase);
    provider->Initialize(Info(true));
    M::TrackCustomEvent("first", std::nullopt, firebase);
    M::TrackCustomEvent("second", std::nullopt, firebase);
    // Two, not three: the event before consent was dropped, not queued.
    EXPECT_EQ(FirebaseAnalyticsWrapper::QueuedCount(), 2u);
    EXPECT_TRUE(ProvidersTestScope::FirebaseEvents().empty());
    ASSERT_TRUE(scope.StepUntil([] { return FirebaseAnalyticsWrapper::IsFirebaseInitialized(); }));
    M::TrackCustomEvent("third", std::nullopt, firebase);
    // The queue is sent in order before third, which finds Firebase ready and goes straight out.
    EXPECT_EQ(ProvidersTestScope::FirebaseEvents(),
              (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(provider->IsInitialized());
    const auto collection = FirebaseStandIn::RecordsOf("SetAnalyticsCollectionEnabled");
    ASSERT_EQ(collection.size(), 1u);
    EXPECT_EQ(collection[0].value, "true");

    // A second consent callback starts Firebase only once.
    provider->Initialize(Info(true));
    // Leaves time for a second start to show itself. The dependency check is part of the start, so
    // one record means one start.
    scope.ads.analytics.world.Step(5);
    EXPECT_EQ(FirebaseStandIn::RecordsOf("CheckAndFixDependencies").size(), 1u);
}

TEST(FirebaseAnalyticsProviderTest, RefusedConsentSendsNothingButTheCrashKeysStillFollow) {
    ProvidersTestScope scope;
    auto provider = Provider();
    // Initialize returns before starting Firebase but does not unsubscribe, so the handlers still
    // run: their sends are dropped by the wrapper and their key updates take effect.
    provider->Initialize(Info(false));
    scope.ads.analytics.world.Step(5);
    PlayGame(true, 1);
    RaiseImpression(ImpressionAdUnitFormat::Interstitial, 0.01);
    EXPECT_TRUE(FirebaseStandIn::RecordsOf("LogEvent").empty());
    EXPECT_TRUE(FirebaseStandIn::RecordsOf("CheckAndFixDependencies").empty());
    EXPECT_EQ(FirebaseAnalyticsWrapper::QueuedCount(), 0u);
    EXPECT_EQ(scope.keys["ad_platform"], "MAX");
    EXPECT_EQ(scope.keys["game_status"], "finished");
    EXPECT_EQ(scope.keys["ad_event"], "ad_impression");
    EXPECT_EQ(scope.keys["ad_format"], "fs");
}

TEST(FirebaseAnalyticsProviderTest, AFailedStartDropsTheQueueAndLeavesEveryEvent) {
    ProvidersTestScope scope;
    // The dependency check fails, so the start ends in FAIL, and the provider's callback gets
    // false and unsubscribes.
    FirebaseStandIn::SetDependencyStatus(Vendor::Firebase::DependencyStatus::UnavailableMissing);
    auto provider = Provider();
    provider->Initialize(Info(true));
    M::TrackCustomEvent("queued", std::nullopt,
                        std::vector<AnalyticsProvider>{AnalyticsProvider::FirebaseAnalytics});
    ASSERT_TRUE(scope.StepUntil([] {
        return Firebase::FirebaseInitializer::CurrentState() ==
               Firebase::FirebaseInitializer::State::FAIL;
    }));
    // A few more steps after FAIL let that callback run before the game is played.
    scope.ads.analytics.world.Step(2);
    PlayGame(true, 1);
    EXPECT_FALSE(provider->IsInitialized());
    EXPECT_EQ(FirebaseAnalyticsWrapper::QueuedCount(), 0u);
    EXPECT_TRUE(FirebaseStandIn::RecordsOf("LogEvent").empty());
    // Unsubscribed: the crash keys of the game no longer change through this provider.
    EXPECT_EQ(scope.keys.count("game_status"), 0u);
}

TEST(FirebaseAnalyticsProviderTest, PaidImpressionsBecomeRevenueAndImpressionEvents) {
    struct Case {
        std::string mediation;
        bool sendUnderAdMob;
        std::vector<std::string> events;
    };
    // The two AdMob rows differ in spelling as well as in the setting, so they also show that case
    // is ignored. With no revenue configuration batching is off, and ad_revenue goes out alone.
    const std::vector<Case> cases = {
        {"MAX", false, {"ad_revenue", "ad_impression"}},
        {"AdMob", false, {"ad_revenue"}},
        {"admob", true, {"ad_revenue", "ad_impression"}},
    };
    for (const auto& c : cases) {
        ProvidersTestScope scope;
        FirebaseAnalyticsProvider::Sources sources;
        // The case is captured by reference, which holds because the provider is used within the
        // same loop pass.
        sources.readAdImpressionConfig = [&c] {
            FirebaseAdImpressionConfig config;
            config.sendUnderAdMob = c.sendUnderAdMob;
            return std::optional<FirebaseAdImpressionConfig>(config);
        };
        auto provider = Provider(c.mediation, sources);
        Consent(scope, *provider);
        RaiseImpression(ImpressionAdUnitFormat::RewardedVideo, 0.0021);
        EXPECT_EQ(ProvidersTestScope::FirebaseEvents(), c.events) << c.mediation;
        const json revenue = Parameters("ad_revenue");
        EXPECT_EQ(revenue["ad_platform"], c.mediation);
        EXPECT_EQ(revenue["ad_source"], "NetA");
        EXPECT_TRUE(revenue["value"].is_number_float());
        EXPECT_DOUBLE_EQ(revenue["value"].get<double>(), 0.0021);
        EXPECT_EQ(revenue["currency"], "USD");
        EXPECT_EQ(revenue["ad_format"], "Rewarded Video");
        EXPECT_FALSE(revenue.contains("ad_unit_name"));
        if (c.events.size() == 2) {
            EXPECT_EQ(Parameters("ad_impression")["ad_unit_name"], "unit-1");
        }
        EXPECT_EQ(scope.keys["ad_event"], "ad_impression");
        EXPECT_EQ(scope.keys["ad_format"], "rv");
    }
}

TEST(FirebaseAnalyticsProviderTest, AdMobRevenuesAreBatchedUntilTheThreshold) {
    ProvidersTestScope scope;
    FirebaseAnalyticsProvider::Sources sources;
    sources.readAdRevenueEventConfig = [] {
        // The threshold is left at its default. The first two impressions add up to 0.008 and stay
        // pending; the third brings the sum to 0.011 and releases the batch as one event.
        FirebaseAdRevenueEventConfig config;
        config.enabled = true;
        config.defaultEventName = "ad_revenue_batched";
        return std::optional<FirebaseAdRevenueEventConfig>(config);
    };
    auto provider = Provider("AdMob", sources);
    Consent(scope, *provider);
    RaiseImpression(ImpressionAdUnitFormat::Interstitial, 0.004);
    RaiseImpression(ImpressionAdUnitFormat::Interstitial, 0.004);
    EXPECT_TRUE(ProvidersTestScope::FirebaseEvents().empty());
    RaiseImpression(ImpressionAdUnitFormat::Interstitial, 0.003);
    ASSERT_EQ(ProvidersTestScope::FirebaseEvents(), std::vector<std::string>{"ad_revenue_batched"});
    EXPECT_NEAR(Parameters("ad_revenue_batched")["value"].get<double>(), 0.011, 1e-12);
    // An impression without revenue is not batched.
    RaiseImpression(ImpressionAdUnitFormat::Interstitial, std::nullopt);
    // Without a revenue the batcher is not asked, so the plain event is sent.
    EXPECT_EQ(ProvidersTestScope::FirebaseEvents().back(), "ad_revenue");
}

TEST(FirebaseAnalyticsProviderTest, AnImpressionFormatOutOfRangeFailsBeforeAnySend) {
    ProvidersTestScope scope;
    auto provider = Provider();
    Consent(scope, *provider);
    // The provider throws on the 7, but Guarded catches and logs it, so the raiser sees nothing.
    EXPECT_NO_THROW(RaiseImpression(static_cast<ImpressionAdUnitFormat>(7), 0.5));
    EXPECT_TRUE(ProvidersTestScope::FirebaseEvents().empty());
    EXPECT_EQ(scope.keys.count("ad_event"), 0u);
    // No format: sent without "ad_format".
    RaiseImpression(std::nullopt, 0.5);
    EXPECT_FALSE(Parameters("ad_revenue").contains("ad_format"));
}

TEST(FirebaseAnalyticsProviderTest, TheInstallEventGoesOutOncePerInstallation) {
    ProvidersTestScope scope;
    const std::string root = scope.ads.analytics.world.dataPath() + "/res";
    std::filesystem::create_directories(root);
    // The flag turns the install event on. It is found because the resource root is then moved
    // here and the cached settings are dropped.
    std::ofstream(root + "/ZantrySettings.json") << R"({"SendFirebaseInstallEvent": true})";
    const std::string previousRoot = Engine::Resources::root();
    Engine::Resources::SetRoot(root);
    ZantrySettings::ResetCache();
    FirebaseStandIn::SetAppInstanceId("instance-42");
    std::vector<std::string> installs;
    auto capture = [&installs](const std::string& name, const std::optional<std::string>&,
                               const std::vector<AnalyticsProvider>&,
                               const EventContextProperties* context) {
        // Other custom events pass by. A missing id is recorded as empty text, so it fails the
        // comparison at the end.
        if (name != "firebase_install" || !context) return;
        const auto* id = context->Find("app_instance_id");
        installs.push_back(id ? std::get<std::string>(*id) : "");
    };
    M::OnTrackCustomEvent().Add(M::TrackCustomEventDelegate::Handler::Keyed(&installs, capture));
    // Two launches of one installation: the wrapper and the initializer start afresh while the
    // stored preferences stay.
    for (int run = 0; run < 2; ++run) {
        FirebaseAnalyticsWrapper::Internal::Reset();
        Firebase::FirebaseInitializer::ResetForTests();
        auto provider = Provider();
        Consent(scope, *provider);
        scope.StepUntil([&installs] { return !installs.empty(); }, run == 0 ? 10 : 1);
        // Extra steps in both runs give a second install event the chance to appear.
        scope.ads.analytics.world.Step(5);
    }
    // Root and cache are global, so they are put back for the tests that follow.
    Engine::Resources::SetRoot(previousRoot);
    ZantrySettings::ResetCache();
    EXPECT_EQ(installs, std::vector<std::string>{"instance-42"});
    // The sent flag is kept in the preferences, which outlast the resets between the two runs.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("FIREBASE_INSTALL_EVENT_SENT"), 1);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
