// The Quav set-up, its hub feeding and mapper, and Quav as the opt-out mediation over the
// plug-in stand-in and a Quav ad server on 127.0.0.1.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/android/AndroidRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/manager/AdsHooks.h"
#include "sdk/ads/manager/AdsManager.h"
#include "sdk/ads/quav/QuavLogger.h"
#include "sdk/ads/quav/QuavPublisherSignals.h"
#include "sdk/ads/quav/QuavSdk.h"
#include "sdk/ads/quav/QuavSdkCallbacks.h"
#include "sdk/ads/quav/QuavAdsSignalsCollector.h"
#include "sdk/ads/quav/QuavSignalsCollector.h"
#include "sdk/ads/quav/mediation/QuavContextSDKConfiguration.h"
#include "sdk/ads/quav/mediation/QuavCustomLogger.h"
#include "sdk/ads/quav/mediation/QuavMapper.h"
#include "sdk/ads/quav/mediation/QuavMediationAdapter.h"
#include "sdk/ads/quav/mediation/QuavMediationInitialization.h"
#include "sdk/ads/quav/mediation/QuavPreferences.h"
#include "sdk/ads/quav/mediation/QuavWrapper.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "sdk/analytics/ads/AdIncidentAnalyticsInfo.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/AdsIncidentEvents.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/GameFinishedParameters.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "vendor/quav/QuavAdCard.h"
#include "vendor/quav/QuavEnginePlugin.h"
#include "vendor/quav/QuavPluginSettings.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::ElementsAre;
using Engine::Testing::LoopbackServer;
using QUAV::QuavAdFormat;
using Vendor::Quav::QuavAdCard;
using Vendor::Quav::QuavEnginePlugin;
using Vendor::Quav::QuavPluginSettings;
using namespace std::chrono_literals;
namespace An = Analytics;

// The Quav state is static and would leak from one test into the next, so the set-up flag,
// subscribers, signals, client, plug-in, settings and custom logger are each put back.
void ResetQuav() {
    QuavWrapper::Internal::Reset();
    QUAV::QuavSdkCallbacks::ClearAllSubscribers();
    QUAV::QuavPublisherSignals::ResetForTests();
    QUAV::QuavSdk::ResetForTests();
    QuavEnginePlugin::ResetForTests();
    QuavPluginSettings::Reset();
    QUAV::Internal::QuavLogger::SetCustomLogger(nullptr);
}

// Gives each test a freshly reset Quav client with the plug-in registered, and clears up after it.
class QuavMediationTest : public ::testing::Test {
protected:
    QuavMediationTest() {
        // Resets before registering, so that what an earlier test left behind is gone when the
        // plug-in is put in place.
        ResetQuav();
        Engine::Android::AndroidRuntime::Register();
        Vendor::Quav::RegisterQuavPlugin();
    }
    ~QuavMediationTest() override {
        // A test that stopped at a failed assertion may leave its card open. The card is closed,
        // the plug-in's thread gets up to two seconds to finish, and two frames run before the
        // state under them is reset.
        if (QuavAdCard* card = QuavAdCard::Current()) card->Close();
        QuavEnginePlugin::WaitUntilIdle(2s);
        world().Step(2);
        ResetQuav();
        // Stages are registered by some tests; left in place, their hooks would be there for the
        // next test's Run.
        Engine::LoadStages::Clear();
    }
    Engine::Testing::TestWorld& world() { return scope.env.world; }
    // Dereferences the collector without a check, so call Setup first, as the hub test does with
    // consent given.
    QUAV::Internal::QuavAdsSignalsCollector& AdsSignals() {
        return *QUAV::QuavPublisherSignals::Collector()->AdsSignals();
    }
    // Steps frames until `done` holds, waiting for the plug-in's thread between them.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is real time, not world time. On expiry the function returns false and does
        // not fail the test itself, so callers wrap it in an assertion.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            QuavEnginePlugin::WaitUntilIdle(200ms);
            world().Step(1);
        }
        return true;
    }

    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so the resets and the last frames run while the test world exists.
    Testing::AdsFormatsTestScope scope;
};

TEST_F(QuavMediationTest, SetupRunsOnceAndPassesTcfModeByConsentReplacingTheCallersValue) {
    struct Case {
        bool consent;
        QuavWrapper::Parameters extra;
        std::string tcfMode;
    };
    // Consent gives "1" and its absence "2". The third row brings its own "7", which must give way
    // to "2" while the unrelated "k" arrives unchanged.
    const Case cases[] = {
        {true, {}, "1"},
        {false, {}, "2"},
        {false, {{"tcf_mode", "7"}, {"k", "v"}}, "2"},
    };
    for (const Case& c : cases) {
        // Setup does its work once until reset; without this the second row would still see the
        // first row's parameters.
        QuavWrapper::Internal::Reset();
        QUAV::QuavPublisherSignals::ResetForTests();
        QuavEnginePlugin::ResetForTests();
        QuavWrapper::Setup(QuavSetupMode::WithMediation, c.consent, &c.extra);
        const auto parameters = QuavEnginePlugin::SdkParameters();
        EXPECT_EQ(parameters.at("tcf_mode"), c.tcfMode);
        // The caller's other parameters must reach the plug-in untouched; tcf_mode is left out
        // because its value is replaced.
        for (const auto& [key, value] : c.extra)
            if (key != "tcf_mode") {
                EXPECT_EQ(parameters.at(key), value);
            }
        EXPECT_FALSE(parameters.count("enable_self_attribution_tracking"))
            << "with another mediation the plug-in is never started here";
        // No second set-up, whatever the mode and consent.
        QuavWrapper::Setup(QuavSetupMode::Standalone, !c.consent, nullptr);
        // The second call had the opposite consent, so had it run, the first row's "1" would now
        // be "2".
        EXPECT_EQ(QuavEnginePlugin::SdkParameters().at("tcf_mode"), c.tcfMode);
        EXPECT_FALSE(QuavEnginePlugin::SdkParameters().count("enable_self_attribution_tracking"));
    }
}

TEST_F(QuavMediationTest, StandaloneStartsThePluginWithTheStoredSwitches) {
    // The setter goes through the preferences class, and the next line checks the raw stored
    // value, which fixes both the key and the number 1.
    QuavPreferences::SetIsTestAdsEnabled(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("quav_test_ads_enabled"), 1);
    Engine::PlayerPrefs::SetInt("quav_debug_mode_enabled", 2);  // only 1 is on
    QuavWrapper::Setup(QuavSetupMode::Standalone, false, nullptr);
    // The start ends on a later frame, after work on the plug-in's thread, so the test steps the
    // world until the client reports it.
    EXPECT_TRUE(StepUntil([] { return QUAV::QuavSdk::IsSdkInitialized(); }));
    EXPECT_TRUE(QuavEnginePlugin::TestMode());
    // Follows from the stored 2: the switch compares with 1 and does not take every non-zero value
    // as on.
    EXPECT_FALSE(QuavEnginePlugin::VerboseLogging());
    EXPECT_EQ(QuavEnginePlugin::SdkParameters().at("enable_self_attribution_tracking"), "true");
}

TEST_F(QuavMediationTest, WithoutConsentNoHubEventReachesTheSignals) {
    QuavWrapper::Setup(QuavSetupMode::WithMediation, false, nullptr);
    An::AdEventAnalyticsInfo request;
    An::InterstitialEvents::Instance()->OnLoadRequested.Invoke(request);
    // Counting subscribers is stronger than looking for missing signals: without consent the hub
    // events are not subscribed to at all.
    EXPECT_EQ(An::InterstitialEvents::Instance()->OnLoadRequested.Count(), 0u);
    EXPECT_EQ(An::AdsCommonEvents::Instance()->OnImpression.Count(), 0u);
}

// The hub handlers as the signals see them, one row per rule that can go wrong.
TEST_F(QuavMediationTest, HubEventsReachTheSignalsThroughTheMapper) {
    // Consent is given here, since without it the hub events below would have no subscriber.
    QuavWrapper::Setup(QuavSetupMode::WithMediation, true, nullptr);
    auto& signals = AdsSignals();

    An::AdEventAnalyticsInfo request;
    request.ImpressionId = "fs-1";
    // Raised straight on the hub, as no ad is loaded in this test; the signal can move only
    // through the handler Setup added.
    An::InterstitialEvents::Instance()->OnLoadRequested.Invoke(request);
    EXPECT_EQ(signals.LoadRequestCount, 1);

    An::ImpressionAnalyticsInfo banner;
    banner.AdUnitFormat = An::ImpressionAdUnitFormat::Banner;
    banner.Revenue = 0.7;
    An::AdsCommonEvents::Instance()->OnImpression.Invoke(banner);
    // The revenue of 0.7 must land in neither slot. ToAdFormat gives nullopt for a banner, so
    // there is no format to file it under.
    EXPECT_EQ(signals.LastAdsInfo().FsCpm.load(), 0.0);
    EXPECT_EQ(signals.LastAdsInfo().RvCpm.load(), 0.0) << "a banner gives no revenue signal";

    An::ImpressionAnalyticsInfo rewarded;
    rewarded.AdUnitFormat = An::ImpressionAdUnitFormat::RewardedVideo;
    rewarded.Revenue = 0.25;
    An::AdsCommonEvents::Instance()->OnImpression.Invoke(rewarded);
    // The rewarded format sends the 0.25 to the rewarded slot.
    EXPECT_EQ(signals.LastAdsInfo().RvCpm.load(), 0.25);

    An::AdIncidentAnalyticsInfo incident;
    incident.adFormat = "Rewarded";
    // The wanted reason stands second in the list, so it is found only if the text is split at the
    // comma.
    incident.reportReasons = "OTHER,USER_DEFINED_APP";
    incident.userDefinedApplication = "unknown";
    An::AdsIncidentEvents::Instance()->AdIncident(incident);
    // "unknown" stands for no app in any letter case, so nothing is stored although the reason
    // matches.
    EXPECT_FALSE(signals.LastAdsInfo().RvPromotedAppId);
    incident.userDefinedApplication = "com.other.game";
    An::AdsIncidentEvents::Instance()->AdIncident(incident);
    // Same incident with a real app id: the format "Rewarded" decides that it is kept on the
    // rewarded side.
    EXPECT_EQ(signals.LastAdsInfo().RvPromotedAppId, "com.other.game");
}

TEST_F(QuavMediationTest, MapperRules) {
    An::GameFinishedParameters game;
    // One millisecond short of two seconds, to tell truncation (1) from rounding (2).
    game.gameDuration = 1999;
    game.status = true;
    EXPECT_EQ(QuavMapper::ToGameOutcome(game).DurationSeconds, 1);
    EXPECT_TRUE(QuavMapper::ToGameOutcome(game).Won);

    An::ImpressionAnalyticsInfo impression;
    // A record whose format was never set gives none, the same answer as the null record below.
    EXPECT_EQ(QuavMapper::ToAdFormat(&impression), std::nullopt);
    // ToAdFormat is overloaded, and the cast gives the null the exact type of the pointer version.
    EXPECT_EQ(QuavMapper::ToAdFormat(static_cast<const An::ImpressionAnalyticsInfo*>(nullptr)),
              std::nullopt);
    impression.AdUnitFormat = An::ImpressionAdUnitFormat::Interstitial;
    EXPECT_EQ(QuavMapper::ToAdFormat(&impression), QuavAdFormat::Interstitial);

    An::AdClosedEventAnalyticsInfo closed;
    // The duration again sits just under a full second, 2999 ms giving 2. The two revenues differ,
    // so the checks show which field each format reads.
    closed.AdDuration = 2999;
    closed.InterstitialCpm = 1.5;
    closed.RewardedVideoCpm = 2.5;
    closed.AdReward = false;
    EXPECT_EQ(QuavMapper::ToClosedAdData(QuavAdFormat::Interstitial, closed).DurationSeconds, 2);
    EXPECT_EQ(QuavMapper::ToClosedAdData(QuavAdFormat::Interstitial, closed).Revenue, 1.5);
    EXPECT_EQ(QuavMapper::ToClosedAdData(QuavAdFormat::RewardedVideo, closed).Revenue, 2.5);
    EXPECT_EQ(QuavMapper::ToClosedAdData(QuavAdFormat::RewardedVideo, closed).WasRewarded, false);

    struct IncidentCase {
        std::string format, reasons, app;
        std::optional<QuavAdFormat> expectedFormat;
        std::optional<std::string> expectedApp;
    };
    // The rows cover a plain match, a placeholder app in capitals, wrong letter case in format and
    // reason, no reason at all, a longer reason that merely begins with the wanted one, and an
    // empty app. The format and the app are judged apart: the last two rows still have a format.
    const IncidentCase incidents[] = {
        {"Interstitial", "USER_DEFINED_APP", "com.a", QuavAdFormat::Interstitial, "com.a"},
        {"Rewarded", "USER_DEFINED_APP", "UNKNOWN", QuavAdFormat::RewardedVideo, std::nullopt},
        {"rewarded", "user_defined_app", "com.a", std::nullopt, std::nullopt},
        {"Banner", "", "com.a", std::nullopt, std::nullopt},
        {"Interstitial", "USER_DEFINED_APP_X", "com.a", QuavAdFormat::Interstitial, std::nullopt},
        {"Interstitial", "USER_DEFINED_APP", "", QuavAdFormat::Interstitial, std::nullopt},
    };
    for (const auto& c : incidents) {
        // Names the row in a failure message, as the checks in the loop are the same for each.
        SCOPED_TRACE(c.format + " " + c.reasons + " " + c.app);
        An::AdIncidentAnalyticsInfo incident;
        incident.adFormat = c.format;
        incident.reportReasons = c.reasons;
        incident.userDefinedApplication = c.app;
        EXPECT_EQ(QuavMapper::ToAdFormat(incident), c.expectedFormat);
        EXPECT_EQ(QuavMapper::ToPromotedApp(incident), c.expectedApp);
    }
}

TEST_F(QuavMediationTest, ClientLinesReachTheAdsLogAtTheirLevels) {
    QuavCustomLogger logger;
    logger.Log("[QuavSdk]", "debug line", QUAV::QuavLogLevel::Debug);
    logger.Log("[QuavSdk]", "warning line", QUAV::QuavLogLevel::Warning);
    logger.Log("[QuavSdk]", "error line", QUAV::QuavLogLevel::Error);
    logger.Log("[QuavSdk]", "silent line", QUAV::QuavLogLevel::None);
    // Gives the type of the first engine log line containing the text, or nothing if no line does.
    // The absent value is what proves that the None line was dropped.
    auto typeOf = [this](const std::string& part) -> std::optional<Engine::LogType> {
        for (const auto& line : scope.env.core.engineLog->Lines())
            if (line.text.find(part) != std::string::npos) return line.type;
        return std::nullopt;
    };
    EXPECT_EQ(typeOf("debug line"), Engine::LogType::Log) << "debug lines appear at Info";
    EXPECT_EQ(typeOf("warning line"), Engine::LogType::Warning);
    EXPECT_EQ(typeOf("error line"), Engine::LogType::Error);
    EXPECT_EQ(typeOf("silent line"), std::nullopt);
}

TEST_F(QuavMediationTest, RemoteContextConfigurationPrefersTheCurrentRecord) {
    struct Case {
        bool current, older;
        bool enabled;
        uint32_t delay;
    };
    // With neither record the result is enabled with a delay of 150; with the older alone its
    // false and 40 are used; with both the current one wins with true and 0.
    const Case cases[] = {{false, false, true, 150}, {false, true, false, 40}, {true, true, true, 0}};
    for (const Case& c : cases) {
        scope.env.SetRemoteConfiguration([] { return true; },
                                         [c](const std::type_info& type, void* item) {
                                             // Reports the current record as found but leaves it
                                             // unfilled, so it keeps its defaults, enabled and 0
                                             // ms. The 0 must not be replaced by the 150 used when
                                             // no record exists.
                                             if (c.current &&
                                                 type == typeid(QUAV::ContextSDK::QuavContextSDKConfiguration))
                                                 return true;  // no "delay": 0 ms
                                             // In the third row this branch would still answer
                                             // with false and 40 if the older record were asked
                                             // for, so a wrong preference would show in the
                                             // result.
                                             if (c.older &&
                                                 type == typeid(Zantry_ContextSDK::ContextSDKConfiguration)) {
                                                 // The item arrives untyped; the type comparison just
                                                 // above is what makes this cast valid.
                                                 auto* r = static_cast<Zantry_ContextSDK::ContextSDKConfiguration*>(item);
                                                 r->enabled = false;
                                                 r->delay = 40;
                                                 return true;
                                             }
                                             return false;
                                         });
        const auto config = QuavWrapper::LoadContextSDKConfiguration();
        EXPECT_EQ(config.enabled, c.enabled);
        EXPECT_EQ(config.delay, c.delay);
    }
}

TEST_F(QuavMediationTest, AWithMediationSetupFailureIsLoggedAndGoesNoFurther) {
    // A failing step: the plug-in's SDK-parameter call throws.
    QuavWrapper::Internal::Reset();
    // Goes through the real hook: running the first stage subscribes it to the mediation's start
    // event. The later stage, which registers the factory, is not needed here.
    RegisterQuavMediationHooks();
    Engine::LoadStages::Run(Engine::LoadStage::SubsystemRegistration);
    bool mediationWentOn = false;
    // A second subscriber to the same event shows that the other listeners are still served when
    // the Quav hook fails.
    AdsManager::OnMediationInitializationStarted().Add([&](bool) { mediationWentOn = true; });
    // The thrown text reappears at the end of the expected log line, which ties that line to this
    // failure.
    QuavWrapper::Internal::SetStepAfterLoggerForTests([] { throw std::runtime_error("boom"); });
    AdsManager::OnMediationInitializationStarted().Invoke(true);
    EXPECT_TRUE(mediationWentOn);
    EXPECT_EQ(scope.env.core.engineLog->Count(
                  "QUAV setup failed; the mediation continues without QUAV: boom"),
              1u);
    EXPECT_TRUE(QuavWrapper::IsInitialized()) << "the flag is set first and never retried";
    // The event is static and the handler above refers to a local variable, so it must be gone
    // before the test returns.
    AdsManager::OnMediationInitializationStarted().Clear();
    // The failing step is static too and would make the next test's Setup throw.
    QuavWrapper::Internal::SetStepAfterLoggerForTests(nullptr);
}

TEST_F(QuavMediationTest, AdapterRecordsComeFromTheAdKeptAtLoadAndItsOpsDoNothing) {
    QuavMediationAdapter adapter;
    // No ad gives a default record, not an error.
    EXPECT_EQ(QuavMediationAdapter::BuildAdInfo(nullptr), ZantryAdInfo{});
    QUAV::QuavAdInfo ad;
    ad.SetId("q-1");
    ad.SetCreativeId("c-1");
    // Revenue is set to 0 on purpose, to show that a free ad still has a revenue and is not
    // treated as having none.
    ad.SetRevenue(0);
    const ZantryAdInfo built = QuavMediationAdapter::BuildAdInfo(&ad);
    EXPECT_EQ(built.Id, "q-1");
    EXPECT_EQ(built.AdNetworkName, "ZANTRY_BIDDING");
    EXPECT_EQ(built.Revenue, 0.0) << "present also at 0";
    EXPECT_EQ(built.Creative, "c-1");
    EXPECT_EQ(adapter.GetAdQualitySdkName(), "None");
    EXPECT_FALSE(adapter.GetKeys());
    EXPECT_FALSE(adapter.HasDebugger());
    EXPECT_EQ(adapter.GetSecondInterstitialAdapter(), nullptr);
    EXPECT_EQ(adapter.GetSecondRewardedVideoAdapter(), nullptr);
    // These calls must be accepted without effect; the last check shows that neither they nor
    // building the adapter set up the client.
    adapter.SetConsent(true, true);
    adapter.SetUserId("u");
    adapter.OnApplicationPause(true);
    adapter.SetMuteAds(true);
    EXPECT_FALSE(QuavWrapper::IsInitialized());
}

// The opt-out road: no fake mediation, ads enforcement without ads consent.
class QuavOptOutRoadTest : public QuavMediationTest {
protected:
    QuavOptOutRoadTest() {
        // Plays the ad server: the request's format picks the id, "rv-1" for rewarded and "fs-1"
        // otherwise. With failLoads set it answers 204 and an empty body, so there is no ad.
        server.On("/quav/ad", [this](const LoopbackServer::Seen& seen) {
            const auto body = nlohmann::json::parse(seen.body);
            const bool rewarded = body.value("format", "") == "rewarded";
            if (failLoads) return LoopbackServer::Reply::Text("", 204);
            return LoopbackServer::Reply::Text(
                nlohmann::json{{"id", rewarded ? "rv-1" : "fs-1"}, {"revenue", 0.4},
                               {"creativeId", "bowl"}}
                    .dump());
        });
        // Set here because the base constructor has just reset the plug-in's settings, and before
        // anything loads an ad.
        QuavPluginSettings::SetAdServerUrl(server.Url("/quav/ad"));
        // One second keeps the test short and fits the 1.5 seconds it advances to earn the reward.
        QuavPluginSettings::SetRewardCountdownSeconds(1);
        RegisterAdsHooks();
        RegisterQuavMediationHooks();
        // Hooks are registered before their stages run, and the wrapper is built after both
        // stages, when the Quav factory is registered.
        Engine::LoadStages::Run(Engine::LoadStage::SubsystemRegistration);
        Engine::LoadStages::Run(Engine::LoadStage::BeforeFirstScene);
        host = Engine::GameObject::Create("ZantryMoxel");
        wrapper = std::make_unique<::Zantry::Moxel::Ads::Bridge::AdsWrapper>(host->transform());
    }
    // The wrapper goes before the base destructor steps its last frames and resets the client.
    ~QuavOptOutRoadTest() override { wrapper.reset(); }
    // Ads enforcement without explicit consent is what leads to Quav as the mediation here.
    void Start() {
        Privacy::GdprConsent consent;
        consent.IsAdsEnforcement = true;
        consent.ExplicitConsentGivenForAds = false;
        wrapper->ConfigureAndInitialize(ZantrySettings{}, consent);
    }

    LoopbackServer server;
    // Read by the server handler at each request, so set it before Start to make the first loads
    // fail as well.
    bool failLoads = false;
    Ads::Testing::AdHubRecorder hubs;
    Engine::GameObject* host = nullptr;
    std::unique_ptr<::Zantry::Moxel::Ads::Bridge::AdsWrapper> wrapper;
};

TEST_F(QuavOptOutRoadTest, EachShowCompletesOnceThroughTheQuavCard) {
    Start();
    // Both formats must hold an ad before the shows below, and they load independently.
    ASSERT_TRUE(StepUntil([] {
        return ZantryAds::Interstitial::IsLoaded() && ZantryAds::RewardedVideo::IsAvailable();
    }));
    EXPECT_EQ(scope.env.core.engineLog->Count("Quav Sdk is initialized"), 1u);
    // The missing consent has come all the way down from the wrapper to the plug-in.
    EXPECT_EQ(QuavEnginePlugin::SdkParameters().at("tcf_mode"), "2");

    // The results are collected in a list, not a flag, so a callback that ran twice would show as
    // an extra element.
    std::vector<bool> shown;
    ZantryAds::Interstitial::Show([&](bool s) { shown.push_back(s); }, true, "back_to_menu");
    ASSERT_NE(QuavAdCard::Current(), nullptr);
    QuavAdCard::Current()->Close();
    // The close reaches the callback on a later frame, hence the wait.
    ASSERT_TRUE(StepUntil([&] { return !shown.empty(); }));
    EXPECT_THAT(shown, ElementsAre(true));

    // Closed before the countdown ends: not rewarded.
    std::vector<bool> rewards;
    ZantryAds::RewardedVideo::Show([&](bool r) { rewards.push_back(r); }, "end_game_bonus_RV");
    ASSERT_NE(QuavAdCard::Current(), nullptr);
    QuavAdCard::Current()->Close();
    ASSERT_TRUE(StepUntil([&] { return !rewards.empty(); }));
    EXPECT_THAT(rewards, ElementsAre(false));

    // The first show used up the loaded ad, so the next one has to arrive before showing again.
    ASSERT_TRUE(StepUntil([] { return ZantryAds::RewardedVideo::IsAvailable(); }));
    ZantryAds::RewardedVideo::Show([&](bool r) { rewards.push_back(r); }, "end_game_bonus_RV");
    ASSERT_NE(QuavAdCard::Current(), nullptr);
    // Takes the card past its one-second countdown, so this close earns the reward where the one
    // above did not.
    world().Advance(1.5f);
    QuavAdCard::Current()->Close();
    ASSERT_TRUE(StepUntil([&] { return rewards.size() == 2; }));
    // One entry for each rewarded show, in order: closed early, then watched to the end.
    EXPECT_THAT(rewards, ElementsAre(false, true));

    // The impression record is the ad kept at load.
    ASSERT_FALSE(hubs.impressions.empty());
    // The 0.4 is the revenue from the server's reply, and the network name is the fixed one
    // BuildQuavAdInfo writes, so both formats give the same values.
    for (const auto& impression : hubs.impressions) {
        ASSERT_TRUE(impression.AdInfo);
        EXPECT_EQ(impression.AdInfo->AdNetworkName, "ZANTRY_BIDDING");
        EXPECT_EQ(impression.Revenue, 0.4);
    }

    // The format holds an ad the plug-in no longer has: the show is refused at once.
    ASSERT_TRUE(StepUntil([] { return ZantryAds::Interstitial::IsLoaded(); }));
    // Empties the plug-in behind the format's back. ShowAd asks the client again before showing,
    // finds nothing ready, logs the line and returns false.
    QuavEnginePlugin::ResetForTests();
    ZantryAds::Interstitial::Show([&](bool s) { shown.push_back(s); }, true, "back_to_menu");
    world().Step(2);
    // The refused show still completes its callback, once and with false.
    EXPECT_THAT(shown, ElementsAre(true, false));
    EXPECT_EQ(scope.env.core.engineLog->Count("ShowAd - Interstitial ad is not ready"), 1u);
}

TEST_F(QuavOptOutRoadTest, AFailedStartStillLetsTheManagerGoOnAndANotReadyShowFails) {
    // Set before Start, so the loads of this test get the empty reply from the beginning.
    failLoads = true;
    Start();
    // The adapter writes this line whatever the result of the start, so it marks the completion
    // and not a success.
    ASSERT_TRUE(StepUntil(
        [this] { return scope.env.core.engineLog->Count("Quav Sdk is initialized") == 1; }));
    // Requests reaching the server prove that the manager did go on to load; the empty replies
    // leave it without an ad.
    ASSERT_TRUE(StepUntil([this] { return server.RequestCount() >= 2; }))
        << "the manager loads after the start";
    std::vector<bool> shown;
    ZantryAds::Interstitial::Show([&](bool s) { shown.push_back(s); }, true, "back_to_menu");
    world().Step(2);
    // With no ad held, the show reports false to its caller, and the next check makes sure that no
    // card was opened.
    EXPECT_THAT(shown, ElementsAre(false));
    EXPECT_EQ(QuavAdCard::Current(), nullptr);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
