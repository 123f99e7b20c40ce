#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/AudioAdImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/MaxImpressionAnalyticsInfo.h"
#include "sdk/analytics/attribution/CampaignAttribution.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/ConversionEventInfo.h"
#include "sdk/analytics/providers/AdjustAnalyticsProvider.h"
#include "sdk/analytics/providers/testing/ProvidersTestScope.h"
#include "sdk/core/services/ZantryMoxelServices.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Testing::ProvidersTestScope;
using Vendor::Adjust::AdjustStandIn;
using M = AnalyticsManager;

// The consent record is present in each result and marked as GDPR applicable, which is why the
// sharing call expected below has eea=1.
AnalyticsProviderInfo Info(bool enforcement, bool adsConsent, bool china = false) {
    AnalyticsProviderInfo info;
    AnalyticsGdprConsent c;
    c.IsAdjustEnforcement = enforcement;
    c.ExplicitConsentGivenForAds = adsConsent;
    c.IsGdprApplicable = true;
    info.Consent = c;
    info.IsChinaBuild = china;
    info.FacebookAppId = "fb-1";
    return info;
}

// Leaves the log sources, startRoutine and releaseBuild at their defaults. The tests therefore see
// the Suppress level and the Sandbox environment, and the id is not pulled unless a test adds
// startRoutine. The default empty token sends no level-up event.
AdjustSources Sources(std::string token = "") {
    AdjustSources s;
    s.sdkVersion = [] { return "9.1.0"; };
    s.playerCohortName = [] { return "control"; };
    s.levelUpEventToken = [token]() -> std::optional<std::string> { return token; };
    return s;
}

// Goes through the hub's start and finish calls, so the provider is reached by its own
// subscription rather than called directly.
void FinishGame(bool won) {
    M::TrackGameStarted(GameStartedParameters{});
    GameFinishedParameters p;
    p.status = won;
    M::TrackGameFinished(p);
}

std::vector<std::string> Events() {
    return AdjustStandIn::CallsStartingWith("TrackEvent(");
}

// Covers the four combinations of enforcement and ads consent. Only enforcement without consent
// holds the SDK back, and even then the provider reports itself initialized.
TEST(AdjustProviderTest, StartsWithoutEnforcementOrWithAdsConsentAndOnlyOnce) {
    struct Case {
        bool enforcement, ads, starts;
    };
    for (const Case c : {Case{false, false, true}, Case{true, true, true}, Case{true, false, false},
                         Case{false, true, true}}) {
        // Renewed for each case: a wrapper left initialized by the first case would keep the later
        // ones from starting.
        ProvidersTestScope scope;
        AdjustAnalyticsProvider provider("app-token", Sources());
        provider.Initialize(Info(c.enforcement, c.ads));
        // The second call stands for a repeated consent pass and must not add another InitSdk.
        provider.Initialize(Info(c.enforcement, c.ads));
        EXPECT_TRUE(provider.IsInitialized());
        EXPECT_EQ(AdjustStandIn::CallsStartingWith("InitSdk(").size(), c.starts ? 1u : 0u)
            << c.enforcement << c.ads;
    }
}

TEST(AdjustProviderTest, ConfigurationSharingAndSceneComponent) {
    for (const bool china : {false, true}) {
        ProvidersTestScope scope;
        AdjustAnalyticsProvider provider("app-token", Sources());
        provider.Initialize(Info(true, true, china));
        const auto config = AdjustStandIn::LastConfig();
        ASSERT_TRUE(config);
        EXPECT_EQ(config->appToken, "app-token");
        EXPECT_EQ(config->fbAppId, "fb-1");
        EXPECT_TRUE(config->sendInBackground && config->costDataInAttribution &&
                    config->preinstallTracking);
        EXPECT_FALSE(config->deferredDeeplinkOpening);
        // Sources sets no debug source, so the level falls back to Suppress, and the configuration
        // must permit that level as well.
        EXPECT_EQ(config->logLevel, Vendor::Adjust::AdjustLogLevel::Suppress);
        EXPECT_TRUE(config->allowSuppressLogLevel);
        // The China build leaves the strategy unset and the SDK's default applies; the worldwide
        // build must set it.
        EXPECT_EQ(config->urlStrategy.has_value(), !china);
        if (!china) {
            EXPECT_EQ(config->urlStrategy->domains, AdjustConstants::IndiaUrlStrategyDomains());
            EXPECT_TRUE(config->urlStrategy->useSubdomains);
            EXPECT_FALSE(config->urlStrategy->isDataResidency);
        }
        const std::vector<std::string> calls = AdjustStandIn::Calls();
        const std::vector<std::string> expected = {
            "Global(zm_version=9.1.0)", "Global(app_subversion=control)",
            "Sharing(google_dma.eea=1,google_dma.ad_personalization=1,google_dma.ad_user_data=1)",
            "InitSdk(app-token,Sandbox)"};
        // Only the first four calls are compared, because their order matters: global parameters
        // and consent have to reach the SDK before InitSdk.
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4), expected);
        auto* object = Engine::GameObject::Find("Adjust");
        ASSERT_NE(object, nullptr);
        // The provider created this object itself, and manual start keeps the component from
        // starting the SDK a second time.
        EXPECT_TRUE(object->GetComponent<Vendor::Adjust::AdjustBehaviour>()->startManually);
    }
}

TEST(AdjustProviderTest, AnAutoStartedComponentKeepsItsOwnSettings) {
    ProvidersTestScope scope;
    auto* own = Engine::GameObject::Create("AdjustPrefab");
    // A component with automatic start placed in the scene beforehand, under another name, so that
    // the renaming can be seen.
    own->AddComponent<Vendor::Adjust::AdjustBehaviour>()->startManually = false;
    AdjustAnalyticsProvider provider("app-token", Sources());
    // Raised before Initialize, so it has to wait in the queue.
    M::TrackCustomEvent("tok1", std::nullopt, std::vector{AnalyticsProvider::Adjust});
    provider.Initialize(Info(false, false));
    EXPECT_EQ(own->name, "Adjust");
    // The component's own start is respected and InitSdk is not called, yet the wrapper still
    // becomes initialized and sends the queued event.
    EXPECT_TRUE(AdjustStandIn::CallsStartingWith("InitSdk(").empty());
    EXPECT_EQ(Events().size(), 1u) << "queued events still go out";
}

TEST(AdjustProviderTest, ReleaseIsAlwaysProductionAndDebugReadsTheOverride) {
    ProvidersTestScope scope;
    using Env = Vendor::Adjust::AdjustEnvironment;
    const char* key = AdjustEnvironmentHelper::OverrideKey;
    for (const auto& [stored, debug] : std::vector<std::pair<std::string, Env>>{
             {"", Env::Sandbox}, {"Production", Env::Production}, {"1", Env::Production},
             {"0", Env::Sandbox}, {"7", Env::Sandbox}, {"nonsense", Env::Sandbox}}) {
        // The release check runs against each stored value too, to show that no override, not even
        // "0", moves a release build to Sandbox.
        Engine::PlayerPrefs::SetString(key, stored);
        EXPECT_EQ(AdjustEnvironmentHelper::Environment(false), debug) << stored;
        EXPECT_EQ(AdjustEnvironmentHelper::Environment(true), Env::Production) << stored;
    }
    // The loop left "nonsense" stored, which reads as Sandbox, so the first toggle writes
    // "Production" and the second "Sandbox".
    AdjustEnvironmentHelper::Toggle();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(key), "Production");
    AdjustEnvironmentHelper::Toggle();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(key), "Sandbox");
    // Removes the override so that it does not stay behind in the preferences.
    Engine::PlayerPrefs::DeleteKey(key);
}

TEST(AdjustProviderTest, ThePushTokenGoesToAdjustAndNotToTheLog) {
    ProvidersTestScope scope;
    AdjustWrapper::SetPushToken("push-secret-9");
    // An empty token must be ignored, so the list below holds one call, not two.
    AdjustWrapper::SetPushToken("");
    EXPECT_EQ(AdjustStandIn::CallsStartingWith("SetPushToken("),
              (std::vector<std::string>{"SetPushToken(push-secret-9)"}));
    EXPECT_EQ(scope.ads.analytics.log().Count("push-secret-9"), 0u);
}

TEST(AdjustProviderTest, EventsQueueBeforeStartRevenueIsDroppedAndNullsAreLeftOut) {
    ProvidersTestScope scope;
    AdjustAnalyticsProvider provider("app-token", Sources());
    // The monostate entry is the null value. It has to vanish from both parameter lists while its
    // neighbours stay.
    EventContextProperties context{{"mode", std::string("league")},
                                   {"missing", std::monostate{}},
                                   {"score", 2.5}};
    M::TrackCustomEvent("tok_custom", std::nullopt, std::vector{AnalyticsProvider::Adjust},
                        &context);
    // Addressed to another provider only, so it must not enter the Adjust queue.
    M::TrackCustomEvent("tok_ga", std::nullopt, std::vector{AnalyticsProvider::GameAnalytics});
    ConversionEventInfo conversion;
    conversion.AdjustEventToken = "conv42";
    AdsCommonEvents::Instance()->Conversion(conversion);
    auto impression = std::make_shared<MaxImpressionAnalyticsInfo>();
    impression->Revenue = 0.02;
    AdsCommonEvents::Instance()->Impression(impression);
    // Two events wait: tok_custom and conv42. The GameAnalytics event was filtered out, and the
    // impression was dropped with a log line instead of being queued.
    EXPECT_EQ(AdjustWrapper::Internal::QueueLength(), 2u);
    EXPECT_EQ(scope.ads.analytics.log().Count(
                  "Adjust NOT initialized ignore Ad revenue event...applovin_max_sdk"),
              1u);

    provider.Initialize(Info(false, false));
    // The queue is drained in order of arrival. The conversion carries no context, so its
    // parameter lists are empty.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "TrackEvent(tok_custom;cb:mode=league,score=2.5;pp:mode=league,score=2.5)",
                            "TrackEvent(conv42;cb:;pp:)"}));
}

TEST(AdjustProviderTest, AdRevenueFromImpressionsAndAudioAds) {
    ProvidersTestScope scope;
    AdjustAnalyticsProvider provider("app-token", Sources());
    provider.Initialize(Info(false, false));
    // Has names but no amount, to show that a missing revenue does not suppress the record.
    auto noRevenue = std::make_shared<MaxImpressionAnalyticsInfo>();
    noRevenue->AdNetworkName = "net";
    noRevenue->NetworkPlacementId = "place";
    noRevenue->AdUnitId = "unit";
    AdsCommonEvents::Instance()->Impression(noRevenue);
    AudioAdImpressionAnalyticsInfo audio;
    audio.Revenue = 0.5;
    audio.NetworkName = "audio-net";
    AdjustAnalyticsProvider::OnAudioAdImpression(audio);
    const auto revenue = AdjustStandIn::CallsStartingWith("TrackAdRevenue(");
    ASSERT_EQ(revenue.size(), 2u);
    // The prefix has 15 + 16 + 2 = 33 characters: "TrackAdRevenue(", the source name and two
    // commas. The empty slot between the commas is the amount that was not set.
    EXPECT_EQ(revenue[0].substr(0, 33), "TrackAdRevenue(applovin_max_sdk,,");
    EXPECT_NE(revenue[0].find(",net,place,unit)"), std::string::npos) << revenue[0];
    // Placement and unit are empty, since an audio impression supplies only the amount and the
    // network.
    EXPECT_EQ(revenue[1], "TrackAdRevenue(publisher_sdk,0.5,USD,audio-net,,)");
}

// The audio hub lies above analytics: the provider subscribes the event it is handed.
TEST(AdjustProviderTest, TheAudioImpressionSourceIsSubscribedAtConstruction) {
    ProvidersTestScope scope;
    auto audioEvent = std::make_shared<AdjustAnalyticsProvider::AudioImpressionEvent>();
    // Must be set before the provider is built, because the constructor reads the source only
    // once.
    AdjustAnalyticsProvider::AudioImpressionSource() = [audioEvent] { return audioEvent; };
    {
        AdjustAnalyticsProvider provider("app-token", Sources());
        provider.Initialize(Info(false, false));
        AudioAdImpressionAnalyticsInfo audio;
        audio.Revenue = 0.0025;
        audio.NetworkName = "audiomob";
        audioEvent->Invoke(audio);
        EXPECT_EQ(AdjustStandIn::CallsStartingWith("TrackAdRevenue("),
                  (std::vector<std::string>{"TrackAdRevenue(publisher_sdk,0.0025,USD,audiomob,,)"}));
    }
    // The provider went out of scope with the block above, so this call must add no revenue: the
    // count stays at 1.
    audioEvent->Invoke(AudioAdImpressionAnalyticsInfo{});
    EXPECT_EQ(AdjustStandIn::CallsStartingWith("TrackAdRevenue(").size(), 1u) << "unsubscribed";
    // The source is static and would otherwise hand this event to providers built in later tests.
    AdjustAnalyticsProvider::AudioImpressionSource() = nullptr;
}

TEST(AdjustProviderTest, MilestonesAndTheTrimmedAlmediaTokenOnWins) {
    ProvidersTestScope scope;
    AdjustAnalyticsProvider provider("app-token", Sources("  lvl_up \n"));
    provider.Initialize(Info(false, false));
    // Eleven games with only the third won. Milestones fall at 2 and 10, game 11 matches none, and
    // the single win puts lvl_up between the two.
    for (int i = 1; i <= 11; ++i) FinishGame(i == 3);
    EXPECT_EQ(Events(), (std::vector<std::string>{"TrackEvent(2_games_played;cb:;pp:)",
                                                  "TrackEvent(lvl_up;cb:;pp:)",
                                                  "TrackEvent(10_games_played;cb:;pp:)"}));
    EXPECT_EQ(AdjustAnalyticsProvider::AlmediaSentThisSession(), 1);

    ProvidersTestScope blank;
    // A token of blanks is trimmed to nothing. The game count is no milestone either, so the list
    // must stay empty even after a win.
    AdjustAnalyticsProvider quiet("app-token", Sources("   "));
    quiet.Initialize(Info(false, false));
    FinishGame(true);
    EXPECT_TRUE(Events().empty());
}

TEST(AdjustProviderTest, AdidIsZeroWithoutConsentFetchedAndCachedOtherwise) {
    ProvidersTestScope scope;
    std::optional<std::string> answer;
    // Enforcement without consent is answered before the call returns, so the next line can check
    // the result without stepping.
    AdjustWrapper::RefreshAdjustIdAsync(false, true, [&](auto id) { answer = id; });
    EXPECT_EQ(answer, std::optional<std::string>("00000000-0000-0000-0000-000000000000"));

    AdjustStandIn::script().adid = "adid-1";
    answer.reset();
    AdjustWrapper::RefreshAdjustIdAsync(true, true, [&](auto id) { answer = id; });
    // This time the SDK has to be asked, and its answer may arrive from another thread and be
    // posted to the main one.
    ASSERT_TRUE(scope.StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, "adid-1");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(AdjustWrapper::AdjustUserIDKey), "adid-1");
    EXPECT_EQ(scope.ads.analytics.log().Count("Adjust user id saved into cache: adid-1"), 1u);

    // A later launch reads the cache and asks the SDK nothing.
    AdjustWrapper::Internal::Reset();
    AdjustStandIn::Reset();
    AdjustAnalyticsProvider provider("app-token", Sources());
    provider.Instantiate("fake");
    EXPECT_EQ(provider.GetAttributionData()->UserId, "adid-1");
    answer.reset();
    AdjustWrapper::RefreshAdjustIdAsync(true, false, [&](auto id) { answer = id; });
    // The id is known, so the answer is immediate again and no GetAdid call is recorded.
    EXPECT_EQ(answer, std::optional<std::string>("adid-1"));
    EXPECT_TRUE(AdjustStandIn::CallsStartingWith("GetAdid").empty());
}

TEST(AdjustProviderTest, TheIdIsPulledTenRealSecondsAfterStartAndAnUnansweredFetchTimesOut) {
    ProvidersTestScope scope;
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Vendor::Adjust::AdjustBehaviour>();
    AdjustSources sources = Sources();
    // Gives the provider a component that can run coroutines; without it the delayed pull would
    // not be started at all.
    sources.startRoutine = [host](Engine::Routine r) { return host->StartCoroutine(std::move(r)); };
    int fetches = 0;
    // Counts the fetches and shortens the timeout from 120000 to 20 milliseconds, so that the
    // unanswered request ends within the test.
    AdjustWrapper::AdidFetcher() = [&fetches](AdjustWrapper::AdidCallback callback) {
        ++fetches;
        Vendor::Adjust::Adjust::GetAdidWithTimeout(20, std::move(callback));
    };
    AdjustStandIn::script().answerAdid = false;
    AdjustAnalyticsProvider provider("app-token", sources);
    provider.Initialize(Info(false, false));
    // Five seconds are less than the ten-second delay, so no fetch may have happened yet.
    scope.ads.analytics.world.Advance(5);
    EXPECT_EQ(fetches, 0);
    ASSERT_TRUE(scope.StepUntil([&] {
        return scope.ads.analytics.log().Count("received: false") == 1;
    }, 30));
    EXPECT_EQ(fetches, 1);
    // A timeout brings no id, and neither the memory nor the preferences may be given an empty one
    // as if it were a result.
    EXPECT_TRUE(AdjustWrapper::GetAttributionData().UserId.empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetString(AdjustWrapper::AdjustUserIDKey), "");
}

TEST(AdjustProviderTest, AttributionFromAPoolThreadReachesTheHubOnTheMainThreadAndIsCaptured) {
    ProvidersTestScope scope;
    // The service registry is shared by the process, so it is emptied before the test and again at
    // its end.
    Core::ZantryMoxelServices::Clear();
    Attribution::CampaignAttributionFacade facade;
    // Supplies default configurations and swallows custom events, which is enough for the campaign
    // service to take in an attribution.
    facade.readSegmentationConfig = [] {
        return std::optional<Attribution::CampaignSegmentationConfig>(
            Attribution::CampaignSegmentationConfig{});
    };
    facade.readAdsSegmentationConfig = [] {
        return std::optional<Attribution::Ads::AdsCampaignSegmentationConfig>(
            Attribution::Ads::AdsCampaignSegmentationConfig{});
    };
    facade.trackCustomEvent = [](const std::string&, const EventContextProperties&) {};
    Attribution::InitCampaignAttribution(facade);

    std::vector<std::string> seen;
    // Both handlers check the thread, because the wrapper's state and the hub belong to the main
    // thread while the SDK raises the attribution elsewhere.
    M::OnAttributionReceivedEvent().Add([&seen](const AttributionAnalyticsInfo& i) {
        EXPECT_TRUE(Engine::MainThreadContext::IsMainThread());
        seen.push_back("received " + i.Campaign + " " + i.AdId);
    });
    M::OnAttributionChangedEvent().Add([&seen](const AttributionAnalyticsInfo& i) {
        EXPECT_TRUE(Engine::MainThreadContext::IsMainThread());
        seen.push_back("tracked " + i.Campaign + " " + i.AdId + " " + i.TrackerName);
    });
    AdjustStandIn::script().adid = "adid-7";
    AdjustAnalyticsProvider provider("app-token", Sources());
    provider.Initialize(Info(false, false));
    // An attribution without data may only produce the warning that is counted below; it must add
    // nothing to seen.
    ASSERT_TRUE(AdjustStandIn::RaiseAttribution(std::nullopt));
    Vendor::Adjust::AdjustAttribution attribution;
    attribution.campaign = "ROAS-IAA-summer";
    attribution.network = "Unity";
    attribution.trackerName = "tracker";
    ASSERT_TRUE(AdjustStandIn::RaiseAttribution(attribution));
    // Two entries are expected for one attribution: the early notice and the full record that
    // follows the id fetch.
    ASSERT_TRUE(scope.StepUntil([&] { return seen.size() == 2; }));
    // The first entry ends in a space because the early notice carries no AdId. The second has the
    // fetched id and the tracker name as well.
    EXPECT_EQ(seen, (std::vector<std::string>{"received ROAS-IAA-summer ",
                                              "tracked ROAS-IAA-summer adid-7 tracker"}));
    EXPECT_EQ(scope.ads.analytics.log().Count(
                  "Adjust attribution callback contained no attribution data, ignored"),
              1u);
    const auto service = Core::ZantryMoxelServices::Get<Attribution::ICampaignAttributionService>();
    ASSERT_TRUE(service);
    // Shows that the campaign travelled through the hub into the attribution service, not just to
    // the handlers of this test.
    EXPECT_EQ(service->Campaign(), "ROAS-IAA-summer");
    Core::ZantryMoxelServices::Clear();
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
