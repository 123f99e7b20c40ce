// One league match's reports through the hub and the ad hubs, with the ads served by the
// fake mediation, and the analytics consent given part-way or refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/sys/MainThreadContext.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/fake/FakeAdsManager.h"
#include "sdk/ads/fake/FakeMediationBehaviour.h"
#include "sdk/ads/fake/FakeMediationHooks.h"
#include "sdk/ads/manager/AdsHooks.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/providers/FirebaseAdsQualityTracker.h"
#include "sdk/analytics/providers/FirebaseAnalyticsProvider.h"
#include "sdk/analytics/providers/FirebaseAnalyticsWrapper.h"
#include "sdk/analytics/providers/GameAnalyticsProvider.h"
#include "sdk/startup/crash/firebase/FirebaseInitializer.h"
#include "vendor/firebase/FirebaseStandIn.h"
#include "vendor/gameanalytics/GameAnalytics.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

namespace FakeMediation = Ads::FakeMediation;
using Vendor::Firebase::FirebaseStandIn;
using Vendor::GameAnalytics::GameAnalyticsStandIn;
using M = AnalyticsManager;

void ResetProcess() {
    M::Internal::Reset();
    AnalyticsProviderRegistry::Clear();
    AnalyticsSettings::Reset();
    GameAnalyticsWrapper::Internal::Reset();
    FirebaseAnalyticsWrapper::Internal::Reset();
    FirebaseAdsQualityTracker::Internal::Reset();
    Firebase::FirebaseInitializer::ResetForTests();
    FirebaseStandIn::Reset();
    GameAnalyticsStandIn::Reset();
}

// Sets up both analytics destinations and the fake ad mediation, but leaves the analytics consent
// to each test. `scope` is declared first, so it is ready before the constructor body and
// destroyed after the other members.
class AnalyticsProvidersSceneTest : public ::testing::Test {
protected:
    AnalyticsProvidersSceneTest() {
        ResetProcess();
        // Both destinations switched on in this test's own settings.
        const std::string folder = Engine::Resources::root() + "/ZMSettings";
        std::filesystem::create_directories(folder);
        // Written before the providers are registered, and complete by then because the temporary
        // stream closes with its statement.
        std::ofstream(folder + "/AnalyticsSettings_android_worldwide.json")
            << R"({"platform":"android","store":"worldwide","useFirebaseAnalytics":true,
                   "useZantryAnalytics":false,"gameAnalyticsGameKey":"game-key"})";
        GameAnalyticsProvider::Register({});
        FirebaseAnalyticsProvider::Register({});
        // A writer that does nothing, so the tracker's keys are discarded.
        FirebaseAdsQualityTracker::SetKeyWriter([](const std::string&, const std::string&) {});

        FakeMediation::FakeAdsManager::Internal::SetDevelopmentBuild(true);
        // Both sets of hooks are registered before the load stage runs, and the wrapper is created
        // after it.
        Ads::RegisterAdsHooks();
        FakeMediation::RegisterFakeMediationHooks();
        Engine::LoadStages::Run(Engine::LoadStage::BeforeFirstScene);
        host = Engine::GameObject::Create("ZantryMoxel");
        wrapper = std::make_unique<::Zantry::Moxel::Ads::Bridge::AdsWrapper>(host->transform());
        // This consent covers ads only. Ads can therefore play in both tests, whatever each one
        // answers for analytics.
        Privacy::GdprConsent consent;
        consent.ExplicitConsentGivenForAds = true;
        wrapper->ConfigureAndInitialize(ZantrySettings(), consent);
        M::UpdateMediation("fake");
    }
    // The wrapper goes first, while the host object and the scope still exist. The build override
    // and the time scale are global, so they are put back for the next test.
    ~AnalyticsProvidersSceneTest() override {
        wrapper.reset();
        Engine::LoadStages::Clear();
        FakeMediation::FakeAdsManager::Internal::SetDevelopmentBuild(std::nullopt);
        Engine::Time::SetTimeScale(1);
        ResetProcess();
    }

    // Advances the virtual clock and lets the pool threads' answers reach the main thread.
    void Advance(float seconds) {
        // Moves in half-second steps, so Advance(31) makes 62 rounds of clock, drain and pause.
        // Many small steps let an answer from one round be handled in the next, which a single
        // large jump would not.
        for (float t = 0; t < seconds; t += 0.5f) {
            scope.env.world.Advance(0.5f);
            Engine::MainThreadContext::Drain();
            // Real time, not virtual: pool threads need it to post their answers. An answer that
            // arrives during the last pause waits for the next drain.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Both tests call this before answering the consent question, so these two events show what
    // happens to early reports.
    void StartGame() {
        GameStartedParameters start;
        start.level = "league-2";
        M::TrackGameStarted(start);
        EventContextProperties context{{"league", std::string("bronze")}};
        M::TrackCustomEvent("league_entered", std::nullopt, std::nullopt, &context);
    }
    void ShowAdsAndFinish() {
        Advance(31);  // the first interstitial of an install waits 30 s
        bool shown = false;
        // The callbacks write to locals by reference, so the waits after each show must be long
        // enough for it to finish inside this method.
        Ads::ZantryAds::Interstitial::Show([&shown](bool s) { shown = s; }, true, "back_to_menu");
        Advance(10);
        EXPECT_TRUE(shown) << "the headless placeholder closes by itself";
        bool rewarded = false;
        Ads::ZantryAds::RewardedVideo::Show([&rewarded](bool r) { rewarded = r; },
                                            "end_game_bonus_coins_RV");
        Advance(40);
        GameFinishedParameters finish;
        finish.level = "league-2";
        finish.status = true;
        // The fraction shows how the score is converted: GameAnalytics is expected to receive 187,
        // so it is cut off, not rounded to 188.
        finish.score = 187.6f;
        M::TrackGameFinished(finish);
    }

    // Keeps only progression and design events, so setup calls such as Initialize do not disturb
    // the exact comparison.
    static std::vector<std::string> GaEvents() {
        std::vector<std::string> out;
        for (const auto& r : GameAnalyticsStandIn::Records())
            if (r.call == "NewProgressionEvent" || r.call == "NewDesignEvent")
                out.push_back(r.value);
        return out;
    }
    // The event name is in the record's key, whereas the GameAnalytics helper reads the value.
    static std::vector<std::string> FirebaseEvents() {
        std::vector<std::string> out;
        for (const auto& r : FirebaseStandIn::RecordsOf("LogEvent")) out.push_back(r.key);
        return out;
    }
    static bool Has(const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }

    Ads::Testing::AdsFormatsTestScope scope;
    Engine::GameObject* host = nullptr;
    std::unique_ptr<::Zantry::Moxel::Ads::Bridge::AdsWrapper> wrapper;
};

// The two destinations treat early events differently. Those raised before consent reach
// GameAnalytics afterwards, in their original order, but never reach Firebase. Events raised after
// consent reach both.
TEST_F(AnalyticsProvidersSceneTest, ConsentPartWayLetsEachDestinationSendWhatItShould) {
    StartGame();
    // Looks at all records rather than just events, so even a setup call before consent would fail
    // here.
    EXPECT_TRUE(GameAnalyticsStandIn::Records().empty()) << "no SDK call before consent";
    EXPECT_TRUE(FirebaseStandIn::Records().empty());

    AnalyticsGdprConsent consent;
    consent.ExplicitConsentGivenForAnalytics = true;
    EXPECT_EQ(M::InitializeWithConsent(consent), 0);
    ShowAdsAndFinish();
    // A second consent callback starts nothing twice.
    M::InitializeWithConsent(consent);
    Advance(1);

    EXPECT_EQ(GaEvents(), (std::vector<std::string>{"1 league-2", "league_entered league=bronze",
                                                    "2 league-2 score=187"}));
    // Consent was given twice above, so a count of one proves the second callback did not start
    // the SDK again.
    EXPECT_EQ(GameAnalyticsStandIn::RecordsOf("Initialize").size(), 1u);
    EXPECT_EQ(FirebaseStandIn::RecordsOf("CheckAndFixDependencies").size(), 1u);
    const auto firebase = FirebaseEvents();
    EXPECT_FALSE(Has(firebase, "level_start")) << "raised before consent";
    EXPECT_FALSE(Has(firebase, "league_entered"));
    // Checks presence only, as Firebase may log other events too; the order of the show and the
    // finish is compared separately.
    for (const char* name : {"fs_shown", "rv_shown", "ad_revenue", "level_up", "level_end"})
        EXPECT_TRUE(Has(firebase, name)) << name;
    // The show came before the finish.
    EXPECT_LT(std::find(firebase.begin(), firebase.end(), "fs_shown") - firebase.begin(),
              std::find(firebase.begin(), firebase.end(), "level_end") - firebase.begin());
}

TEST_F(AnalyticsProvidersSceneTest, RefusedConsentLeavesBothDestinationsSilent) {
    StartGame();
    // Left at its defaults, which stand for a refusal: the explicit analytics flag is never set.
    AnalyticsGdprConsent refused;
    M::InitializeWithConsent(refused);
    // Plays the same ads and finish as the consent test, including its check that the interstitial
    // closes, so the silence below is not for want of events.
    ShowAdsAndFinish();
    EXPECT_TRUE(GaEvents().empty());
    EXPECT_TRUE(FirebaseEvents().empty());
    // Refusal must also keep the SDKs from starting, not just hold back their events.
    EXPECT_TRUE(GameAnalyticsStandIn::RecordsOf("Initialize").empty());
    EXPECT_TRUE(FirebaseStandIn::RecordsOf("CheckAndFixDependencies").empty());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
