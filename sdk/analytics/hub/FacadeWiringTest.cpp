// The road of one league game through the facade into the hub, with the facade wired the
// way the SDK host wires it, after the host's analytics start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"
#include "sdk/analytics/hub/testing/FakeAnalyticsProvider.h"
#include "sdk/startup/ZantryMoxel.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;
using Zantry::Moxel::EventContextProperties;
using Zantry::Moxel::ZantryMoxel;
using Strings = std::vector<std::string>;

// The defaults describe a player outside GDPR who agreed to ads and analytics, with no embargo or
// enforcement flag set.
struct Consent {
    bool IsGdprApplicable = false, ExplicitConsentGivenForAds = true,
         ExplicitConsentGivenForAnalytics = true, IsEmbargoedCountry = false,
         IsAdsEnforcement = false, IsAdjustEnforcement = false;
    std::string CountryCode = "US";
};

// Connects the facade's callbacks to the hub. The start and finish callbacks pack their arguments
// into the hub's parameter records, where fields the facade does not pass keep their defaults. The
// lambdas capture nothing, so they stay valid after this function returns.
void WireFacade() {
    auto& b = ZantryMoxel::Internal::backends();
    b.gameStarted = [](const std::string& level, const EventContextProperties& context) {
        GameStartedParameters p;
        p.level = level;
        p.eventContextProperties = context;
        AnalyticsManager::TrackGameStarted(std::move(p));
    };
    b.gameInteractable = [] { AnalyticsManager::OnGameInteractable(); };
    b.gameFinished = [](bool levelComplete, float score, const std::string& level,
                        const EventContextProperties& context) {
        GameFinishedParameters p;
        p.status = levelComplete;
        p.score = score;
        p.level = level;
        p.eventContextProperties = context;
        AnalyticsManager::TrackGameFinished(std::move(p));
    };
    b.customEvent = [](const std::string& name, const EventContextProperties& context) {
        // The context goes as a pointer to the caller's object, so it is good just for this call.
        AnalyticsManager::TrackCustomEvent(name, std::nullopt, std::nullopt, &context);
    };
}

// SetUp clears and wires the facade, then the test body runs HostStartUp before it plays a game.
// The facade's state is static and would otherwise carry over from one test to the next.
class FacadeRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ZantryMoxel::Internal::Reset();
        // Must come before WireFacade, since assigning an empty set of callbacks afterwards would
        // undo the wiring.
        ZantryMoxel::Internal::backends() = {};
        lineUp.Register();
        WireFacade();
    }
    void TearDown() override {
        // Drops the callbacks, so a later test cannot reach the hub through this test's wiring.
        ZantryMoxel::Internal::backends() = {};
        ZantryMoxel::Internal::Reset();
    }
    // The SDK host's analytics calls, in its order, up to init finished.
    void HostStartUp(Strings& journal) {
        // The subscribers added below hold a reference to journal, so the caller's vector must
        // outlive every event they receive.
        AnalyticsManager::StartTrackingZantryMoxelSDKInitializationLoadingTime();
        AnalyticsStorageHelper::Instance().PreLoad(nullptr);
        AnalyticsSessionManager::Instance().Init();
        // The host's privacy hook subscribes after the providers.
        AnalyticsManager::OnGameStartedEvent().Add(
            [&](const GameStartedParameters& p) { journal.push_back("privacy:start " + p.level); });
        AnalyticsManager::OnGameFinishedEvent().Add([&](const GameFinishedParameters& p) {
            // level is optional; the dereference relies on the hub having replaced none with
            // "game".
            journal.push_back("privacy:finish " + *p.level);
        });
        // Subscribed before TrackApplicationLaunch, or the launch it raises would be missed.
        AnalyticsManager::OnApplicationLaunchEvent().Add([&] { journal.push_back("launch"); });
        AnalyticsManager::TrackApplicationLaunch();
        AnalyticsManager::TrackEngineEngineStarted();
        AnalyticsManager::Instantiate("MaxAds");
        AnalyticsManager::StartPrivacyFlowTimer();
        AnalyticsManager::StopPrivacyFlowTimer();
        AnalyticsManager::TrackPrivacyLoadingTime();
        Consent consent;
        EXPECT_EQ(AnalyticsManager::Initialize(consent), 0);
        AnalyticsManager::TrackZantryMoxelSDKInitializationLoadingTime();
        ZantryMoxel::Internal::FinishInit({});
    }
    // Declared first, so it is built before lineUp and destroyed after it.
    Testing::AnalyticsTestScope scope;
    Testing::FakeProviderLineUp lineUp;
};

TEST_F(FacadeRoad, ALeagueGameReachesTheHubsEventsInOrder) {
    Strings journal;
    HostStartUp(journal);
    EXPECT_EQ(journal, Strings{"launch"});
    EXPECT_EQ(AnalyticsStorageHelper::Instance().GetAppLaunchCount(), 1);
    EXPECT_EQ(AnalyticsSessionManager::Instance().GetSessionInfo().count(), 1);
    // Discards what the providers recorded during start-up, so the next Take shows the game alone.
    lineUp.Take();

    AnalyticsManager::OnGamePlayed().Add([&](int32_t count, bool best) {
        journal.push_back("played " + std::to_string(count) + (best ? " best" : ""));
    });
    EventContextProperties started{
        {"player_level", 3}, {"player_league", "Bronze"}, {"game_mappack", "Classic"}};
    ZantryMoxel::OnGameStarted("0", started);
    scope.clock->Advance(95);
    ZantryMoxel::OnGameInteractable();
    EventContextProperties finished{{"player_rank", 1},  {"player_score", 230},
                                    {"player_level", 3}, {"game_mappack", "Classic"},
                                    {"league_index", 0}, {"trophies_balance", 30}};
    ZantryMoxel::OnGameFinished(true, 230.0f, "0", finished);

    const Strings providers = lineUp.Take();
    // All six providers must see the start before the first one sees the finish, in the same
    // provider order both times.
    EXPECT_EQ(providers,
              (Strings{"GA:start 0", "Firebase:start 0", "Adjust:start 0", "QEL:start 0",
                       "TikTok:start 0", "AppLovin:start 0", "GA:finish 0", "Firebase:finish 0",
                       "Adjust:finish 0", "QEL:finish 0", "TikTok:finish 0", "AppLovin:finish 0"}));
    // The played event, with count 1 and a best score, has to arrive before the privacy hook's
    // finish entry. Providers record into a separate list, so their order relative to these
    // entries is not checked.
    EXPECT_EQ(journal, (Strings{"launch", "privacy:start 0", "played 1 best", "privacy:finish 0"}));
    EXPECT_EQ(AnalyticsStorageHelper::Instance().GetGameCount(), 1);
    EXPECT_EQ(AnalyticsStorageHelper::Instance().GetSuccessfulGameCount(), 1);
    EXPECT_EQ(scope.log().Count("OnGameStarted is called too early"), 0u);
}

TEST_F(FacadeRoad, TheGameContextReachesTheSubscribersUnchanged) {
    Strings journal;
    HostStartUp(journal);
    EventContextProperties seenStart, seenFinish;
    // Starts at -1, so a finish that never arrives cannot be mistaken for a duration of 0.
    int duration = -1;
    AnalyticsManager::OnGameStartedEvent().Add(
        [&](const GameStartedParameters& p) { seenStart = p.eventContextProperties; });
    AnalyticsManager::OnGameFinishedEvent().Add([&](const GameFinishedParameters& p) {
        seenFinish = p.eventContextProperties;
        duration = p.gameDuration;
    });
    const EventContextProperties context{{"player_level", 2}, {"game_mode", "pvp_duel"}};
    ZantryMoxel::OnGameStarted("5", context);
    // The clock moves in seconds and gameDuration is in milliseconds: 61.25 must become 61250,
    // with the fraction kept.
    scope.clock->Advance(61.25);
    ZantryMoxel::OnGameFinished(false, 0.0f, "5", context);
    EXPECT_EQ(seenStart, context);
    EXPECT_EQ(seenFinish, context);
    EXPECT_EQ(duration, 61250);

    lineUp.Take();
    ZantryMoxel::TrackCustomEventWithContext("pvp_duel_finish", context);
    // A custom event is expected at three of the six providers, still in line-up order.
    EXPECT_EQ(lineUp.Take(),
              (Strings{"GA:custom pvp_duel_finish", "Firebase:custom pvp_duel_finish",
                       "QEL:custom pvp_duel_finish"}));
}

}  // namespace
