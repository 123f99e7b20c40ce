/*
 * Drives the static AnalyticsManager through fake providers that write each call they receive as a
 * line of text, such as "GA:start 3". The fixture registers the fakes, the manager builds them at
 * its first use, and Take hands over the lines gathered so far and empties the journal, so a test
 * calls it to drop set-up noise. Bindings and settings have to be changed before the manager call
 * that reads them. Time moves only where a test advances the clock, which makes durations exact.
 * Besides the journal, the tests compare raised events, stored counters and log text.
 */
#include "sdk/analytics/hub/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/hub/AnalyticsLog.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"
#include "sdk/analytics/hub/testing/FakeAnalyticsProvider.h"
#include "sdk/analytics/hub/testing/SettingsOverride.h"
#include "sdk/startup/logging/AnalyticsSdkLogLevel.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;
using Strings = std::vector<std::string>;
using Testing::FakeProviderLineUp;
using Zantry::Moxel::EventContextProperties;

// Passed straight to Initialize although the type is local to this file, so the field names are
// what the mapping has to go on. IsAdjustEnforcement is true while its neighbour IsAdsEnforcement
// is false, so mixing up the two shows in the test that checks the mapping.
struct Consent {
    bool IsGdprApplicable = true;
    bool ExplicitConsentGivenForAds = true;
    bool ExplicitConsentGivenForAnalytics = true;
    bool IsEmbargoedCountry = false;
    bool IsAdsEnforcement = false;
    bool IsAdjustEnforcement = true;
    std::string CountryCode = "DE";
};

// GoogleTest makes a new fixture object for each test, so scope, line-up and storage reference are
// set up afresh every time.
class Hub : public ::testing::Test {
protected:
    // Runs before the test body, and so before the first manager call there. The hub builds from
    // the factories registered when it starts.
    void SetUp() override { lineUp.Register(); }
    // Leaves levelDefinitionID empty, which is the case where the manager fills it in from the
    // level.
    GameStartedParameters Started(const std::string& level) {
        GameStartedParameters p;
        p.level = level;
        return p;
    }
    // Leaves levelDefinitionID at the record's own default, "level", so the manager has no empty
    // id to replace.
    GameFinishedParameters Finished(const std::string& level, bool won, float score) {
        GameFinishedParameters p;
        p.level = level;
        p.status = won;
        p.score = score;
        return p;
    }
    // Members are built in this order and destroyed in reverse: the scope has to be in place
    // before the storage instance is fetched, and it goes last.
    Testing::AnalyticsTestScope scope;
    FakeProviderLineUp lineUp;
    IAnalyticStorage& storage = AnalyticsStorageHelper::Instance();
};

// No Instantiate call here: the first tracked event is enough to build the hub. Seven providers
// exist but five lines appear, because TikTok and AppLovin subscribe to events at Instantiate.
// Both QEL paths are still subscribed at this point.
TEST_F(Hub, ProvidersAreBuiltInSlotOrderAtFirstUseAndTheirHandlersRunInThatOrder) {
    AnalyticsManager::TrackGameStarted(Started("3"));
    EXPECT_EQ(lineUp.Take(), (Strings{"GA:start 3", "Firebase:start 3", "Adjust:start 3",
                                      "QEL:start 3", "QEL2:start 3"}));
    EXPECT_EQ(AnalyticsManager::Providers().size(), 7u);
}

// Before Instantiate both QEL paths listen, so an event reaches each of them. Instantiate has to
// drop one, or QEL events would be sent twice.
TEST_F(Hub, ExactlyOneQelPathStaysSubscribedAfterInstantiate) {
    AnalyticsManager::Instantiate("MaxAds");  // no remote record: the default path
    // The path that loses is deactivated before the chosen one is instantiated, and this pair
    // comes after the other providers, whatever their slot numbers.
    EXPECT_EQ(lineUp.Take(), (Strings{"GA:instantiate MaxAds", "Firebase:instantiate MaxAds",
                                      "Adjust:instantiate MaxAds", "TikTok:instantiate MaxAds",
                                      "AppLovin:instantiate MaxAds", "QEL2:deactivate",
                                      "QEL:instantiate MaxAds"}));
    EXPECT_FALSE(AnalyticsManager::IsQelV2Active());
    // With both paths still subscribed, this one call would leave two lines in the journal.
    AnalyticsManager::TrackCustomQelEvent("low_memory");
    EXPECT_EQ(lineUp.Take(), Strings{"QEL:custom low_memory"});
}

TEST_F(Hub, TheRemoteSwitchSelectsTheWorkerPathInstead) {
    // Set before Instantiate, which is where the choice between the two paths is made.
    AnalyticsBindings::Get().readAnalyticsRefactorRemoteConfig = [] {
        return AnalyticsRefactorRemoteConfig{true};
    };
    AnalyticsManager::Instantiate("AdMob");
    const Strings journal = lineUp.Take();
    // Just the last two lines are compared, since the choice of path shows there: the roles of QEL
    // and QEL2 are swapped against the default case.
    EXPECT_EQ(Strings(journal.end() - 2, journal.end()),
              (Strings{"QEL:deactivate", "QEL2:instantiate AdMob"}));
    EXPECT_TRUE(AnalyticsManager::IsQelV2Active());
    EXPECT_EQ(AnalyticsManager::CachedAnalyticsRefactorRemoteConfig()->ToString(),
              "AnalyticsRefactorRemoteConfig(UseRefactoredModule=True)");
    AnalyticsManager::TrackCustomQelEvent("low_memory");
    EXPECT_EQ(lineUp.Take(), Strings{"QEL2:custom low_memory"});
}

// Covers three forms of the destination list: absent, empty and filled. The first two give the
// same routing but different log text.
TEST_F(Hub, CustomEventsGoToTheListedDestinationsOrTheDefaultOnes) {
    AnalyticsManager::Instantiate("MaxAds");
    lineUp.Take();
    AnalyticsManager::TrackCustomEvent("pvp_duel_start", std::string("custom"));
    // The default destinations are GameAnalytics, Firebase and ZantryAnalytics. The last one shows
    // up as QEL, the path that Instantiate kept.
    EXPECT_EQ(lineUp.Take(), (Strings{"GA:custom pvp_duel_start", "Firebase:custom pvp_duel_start",
                                      "QEL:custom pvp_duel_start"}));
    // An absent list leaves the count blank in the log, between "AnalyticsProviders: " and the
    // semicolon, while an empty list prints 0 there.
    EXPECT_EQ(
        scope.log().Count("[ZantryAnalytics] TrackCustomEvent: AnalyticsProviders: ; providers = "),
        1u);

    // An empty list does not mean "send nowhere": it falls back to the same three defaults.
    AnalyticsManager::TrackCustomEvent("e", std::nullopt, std::vector<AnalyticsProvider>{});
    EXPECT_EQ(lineUp.Take().size(), 3u);
    EXPECT_EQ(scope.log().Count("TrackCustomEvent: AnalyticsProviders: 0; providers = "), 1u);

    // Adjust is listed first on purpose. Delivery still follows slot order, GameAnalytics before
    // Adjust, while the log line keeps the caller's order.
    AnalyticsManager::TrackCustomEvent(
        "x", std::nullopt,
        std::vector<AnalyticsProvider>{AnalyticsProvider::Adjust,
                                       AnalyticsProvider::GameAnalytics});
    EXPECT_EQ(lineUp.Take(), (Strings{"GA:custom x", "Adjust:custom x"}));
    EXPECT_EQ(scope.log().Count(
                  "TrackCustomEvent: AnalyticsProviders: 2; providers = Adjust, GameAnalytics"),
              1u);
}

TEST_F(Hub, WithGameAnalyticsLeftOutOfTheBuildCustomEventsSkipIt) {
    // Must come before Instantiate, because the settings are read when the hub is built.
    Testing::SettingsOverride settings(scope.world.dataPath() + "/resources",
                                       R"("excludeGameAnalyticsSDK": true)");
    AnalyticsManager::Instantiate("MaxAds");
    // The exclusion has to hold in three places: the lookup gives null, the default list leaves
    // the provider out, and an event without a list no longer reaches it.
    EXPECT_EQ(AnalyticsManager::GetProviderLoggerWithEnum(AnalyticsProvider::GameAnalytics),
              nullptr);
    EXPECT_EQ(AnalyticsManager::DefaultAnalyticsProviders(),
              (std::vector<AnalyticsProvider>{AnalyticsProvider::FirebaseAnalytics,
                                              AnalyticsProvider::ZantryAnalytics}));
    lineUp.Take();
    AnalyticsManager::TrackCustomEvent("e");
    EXPECT_EQ(lineUp.Take(), (Strings{"Firebase:custom e", "QEL:custom e"}));
}

// A restart: the second start arrives with no finish in between. Both starts count as games, but
// timing begins again at the second.
TEST_F(Hub, TwoStartsCountTwoGamesAndTheFinishReportsTheSecondOnly) {
    AnalyticsManager::Instantiate("MaxAds");
    lineUp.Take();
    std::vector<std::pair<int, bool>> played;
    AnalyticsManager::OnGamePlayed().Add(
        [&](int32_t count, bool best) { played.emplace_back(count, best); });
    int duration = -1;
    std::string definition;
    AnalyticsManager::OnGameFinishedEvent().Add([&](const GameFinishedParameters& p) {
        duration = p.gameDuration;
        definition = p.levelDefinitionID;
    });
    std::string startDefinition;
    AnalyticsManager::OnGameStartedEvent().Add(
        [&](const GameStartedParameters& p) { startDefinition = p.levelDefinitionID; });

    AnalyticsManager::TrackGameStarted(Started("4"));
    EXPECT_EQ(startDefinition, "4");  // the level stands in for an empty definition id
    // These 30 seconds belong to the abandoned first game and must not show up in the reported
    // duration.
    scope.clock->Advance(30);
    AnalyticsManager::TrackGameStarted(Started("4"));
    EXPECT_TRUE(AnalyticsManager::HasGameStarted());
    scope.clock->Advance(12.5);
    AnalyticsManager::TrackGameFinished(Finished("4", true, 230));

    EXPECT_EQ(storage.GetGameCount(), 2);
    EXPECT_EQ(storage.GetSuccessfulGameCount(), 1);
    EXPECT_EQ(storage.GetCurrentLevel(), "4");
    // 12.5 s after the second start gives 12500. Measured from the first start it would be 42500.
    EXPECT_EQ(duration, 12500);      // from the second start, in milliseconds
    EXPECT_EQ(definition, "level");  // the facade's record keeps its own default
    EXPECT_FALSE(AnalyticsManager::HasGameStarted());
    const Strings journal = lineUp.Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "GA:start 4"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "GA:finish 4"), 1);
    // One entry, not two: the event is raised at the finish, and it carries the number of games
    // started so far, here 2.
    EXPECT_EQ(played, (std::vector<std::pair<int, bool>>{{2, true}}));
}

// A finish with no running game still updates the success count and raises OnGamePlayed, but it
// logs a message, and the providers see nothing.
TEST_F(Hub, AFinishWithoutAStartIsCountedButRaisesNoFinishEvent) {
    std::vector<std::pair<int, bool>> played;
    AnalyticsManager::OnGamePlayed().Add(
        [&](int32_t c, bool best) { played.emplace_back(c, best); });
    // A complete lost game first, so that the next finish has an earlier score of 100 to tie with
    // and no game left running.
    AnalyticsManager::TrackGameStarted(Started("1"));
    AnalyticsManager::TrackGameFinished(Finished("1", false, 100));
    lineUp.Take();
    AnalyticsManager::TrackGameFinished(Finished("1", true, 100));  // no game running: a tie
    EXPECT_EQ(scope.log().Count("[ZantryAnalytics] Game Finish was called before Game Started. "
                                "Ignoring event."),
              1u);
    EXPECT_TRUE(lineUp.Take().empty());
    // The first finish was a loss, so this 1 comes from the finish that had no start.
    EXPECT_EQ(storage.GetSuccessfulGameCount(), 1);
    // The game count stays at 1 because starts raise it, not finishes. The second true shows that
    // equalling the best score counts as a best score.
    EXPECT_EQ(played, (std::vector<std::pair<int, bool>>{{1, true}, {1, true}}));
}

// A missing level is replaced by "game". The definition id follows it only when empty: "level" is
// kept, "" becomes "game".
TEST_F(Hub, AFinishWithoutALevelReportsGame) {
    std::vector<std::pair<std::string, std::string>> seen;
    // The handler dereferences level unchecked, relying on the manager to have filled it in before
    // raising the event.
    AnalyticsManager::OnGameFinishedEvent().Add(
        [&](const GameFinishedParameters& p) { seen.emplace_back(*p.level, p.levelDefinitionID); });
    for (const char* definition : {"level", ""}) {
        // Each round needs its own start, since a finish without a running game raises no finish
        // event.
        AnalyticsManager::TrackGameStarted(Started(""));
        GameFinishedParameters p;
        p.level = std::nullopt;
        p.levelDefinitionID = definition;
        AnalyticsManager::TrackGameFinished(p);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"game", "level"},
                                                                      {"game", "game"}}));
}

// Three ways of being away are tried in turn: lost focus, a paused application and the game's own
// pause button. Each is closed before the next opens, so the intervals do not overlap.
TEST_F(Hub, TimeAwayFromTheGameIsLeftOutOfItsDuration) {
    int duration = -1;
    AnalyticsManager::OnGameFinishedEvent().Add(
        [&](const GameFinishedParameters& p) { duration = p.gameDuration; });
    AnalyticsManager::TrackGameStarted(Started("2"));
    scope.clock->Advance(10);
    AnalyticsManager::OnApplicationFocus(false);
    scope.clock->Advance(100);
    AnalyticsManager::OnApplicationFocus(true);
    scope.clock->Advance(5);
    AnalyticsManager::OnApplicationPause(true);
    scope.clock->Advance(600);
    AnalyticsManager::OnApplicationPause(false);
    AnalyticsManager::TrackGamePauseButtonClicked(true);
    scope.clock->Advance(20);
    AnalyticsManager::TrackGamePauseButtonClicked(false);
    scope.clock->Advance(1);
    AnalyticsManager::TrackGameFinished(Finished("2", true, 1));
    // Counted are 10 + 5 + 1 = 16 s. The 100, 600 and 20 s spent away are left out.
    EXPECT_EQ(duration, 16000);
}

// Initialize returns how many providers failed, and goes on past a failure instead of letting the
// exception out.
TEST_F(Hub, AProviderThatFailsToStartIsLoggedAndTheOthersStillStart) {
    Consent consent;
    AnalyticsManager::Instantiate("MaxAds");
    // The entries of made exist only once the factories have run, so Instantiate has to come
    // before this line.
    lineUp.made[AnalyticsProviderSlot::Firebase]->throwOn = "Initialize";
    lineUp.Take();
    EXPECT_EQ(AnalyticsManager::Initialize(consent), 1);
    EXPECT_EQ(scope.log().Count("AnalyticsLog/FirebaseAnalytics.Initialize: "), 1u);
    EXPECT_EQ(
        scope.log().Count("[ZantryAnalytics] 1 analytics provider(s) failed during Initialize."),
        1u);
    const Strings journal = lineUp.Take();
    // Seven providers were built and one threw, which leaves six lines.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& s) { return s.ends_with(":initialize"); }),
              6);
    // One failed provider does not hold back the hub itself: it counts as initialized and the last
    // active date is stamped.
    EXPECT_TRUE(AnalyticsManager::IsInitialized());
    EXPECT_TRUE(storage.GetLastActiveDate().has_value());

    // The consent reaches the providers mapped one to one.
    const auto& info = lineUp.made[AnalyticsProviderSlot::Adjust]->lastInfo;
    // An ASSERT, because the lines below dereference both the info and the consent inside it.
    ASSERT_TRUE(info && info->Consent);
    EXPECT_TRUE(info->Consent->IsAdjustEnforcement);
    EXPECT_EQ(info->Consent->CountryCode, "DE");
    EXPECT_EQ(info->FacebookAppId, "418296035714902");
    EXPECT_FALSE(info->IsChinaBuild);
}

// Same isolation as for Initialize: GameAnalytics is first in slot order, so its exception would
// cut off the other six if it were not caught per provider.
TEST_F(Hub, MediationUpdatesAreIsolatedPerProvider) {
    AnalyticsManager::Instantiate("MaxAds");
    lineUp.made[AnalyticsProviderSlot::GameAnalytics]->throwOn = "UpdateMediation";
    lineUp.Take();
    AnalyticsManager::UpdateMediation("AdMob");
    EXPECT_EQ(lineUp.Take().size(), 6u);
    EXPECT_EQ(scope.log().Count("1 analytics provider(s) failed during UpdateMediation."), 1u);
}

// GameAnalytics listens from the moment it is built, TikTok and AppLovin from Instantiate on. An
// event tracked earlier therefore reaches just some of the providers.
TEST_F(Hub, EventsBeforeInstantiateMissTheProvidersThatSubscribeThere) {
    AnalyticsManager::TrackGameStarted(Started("1"));  // before Instantiate and Initialize
    Strings journal = lineUp.Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "TikTok:start 1"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "GA:start 1"), 1);
    AnalyticsManager::Instantiate("MaxAds");
    lineUp.Take();
    AnalyticsManager::TrackGameStarted(Started("2"));
    journal = lineUp.Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "TikTok:start 2"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "AppLovin:start 2"), 1);
}

TEST_F(Hub, TheAppLovinProviderIsBuiltOnlyWithMaxInTheBuild) {
    // Has to be replaced before Providers is called, as that call builds the hub and decides on
    // the slot.
    AnalyticsBindings::Get().isMaxMediationIncluded = [] { return false; };
    EXPECT_EQ(AnalyticsManager::Providers().size(), 6u);
    // Uses count rather than the subscript, which would insert an entry for the missing slot.
    EXPECT_EQ(lineUp.made.count(AnalyticsProviderSlot::AppLovinEvents), 0u);
}

// With no settings the provider list stays empty, yet the manager's own events keep working for
// their listeners.
TEST_F(Hub, WithoutSettingsNoProviderIsBuiltAndEventsStillRaise) {
    AnalyticsBindings::Get().sdkSettingsStore = [] {
        return std::optional<std::string>("nowhere");
    };
    int starts = 0;
    AnalyticsManager::OnGameStartedEvent().Add([&](const GameStartedParameters&) { ++starts; });
    AnalyticsManager::TrackGameStarted(Started("1"));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(AnalyticsManager::Providers().empty());
    EXPECT_EQ(scope.log().Count("No analytics settings: no provider is built."), 1u);
    // The result is a number of failures, so with no providers to start it is 0.
    EXPECT_EQ(AnalyticsManager::Initialize(Consent{}), 0);
}

// The first launch raises two events, "first" before "launch". Later launches raise the second one
// alone, though each adds to the stored count.
TEST_F(Hub, LaunchesRaiseTheFirstLaunchOnlyOnce) {
    Strings seen;
    AnalyticsManager::OnApplicationFirstLaunchEvent().Add([&] { seen.push_back("first"); });
    AnalyticsManager::OnApplicationLaunchEvent().Add([&] { seen.push_back("launch"); });
    AnalyticsManager::TrackApplicationLaunch();
    EXPECT_TRUE(AnalyticsManager::HasApplicationLaunched());
    EXPECT_TRUE(storage.GetFirstAppLaunchDate().has_value());
    AnalyticsManager::TrackApplicationLaunch();
    EXPECT_EQ(seen, (Strings{"first", "launch", "launch"}));
    EXPECT_EQ(storage.GetAppLaunchCount(), 2);
}

TEST_F(Hub, GameInteractableIsReportedOncePerRun) {
    AnalyticsManager::OnGameInteractable();  // nobody listens: no report, the next is free
    std::vector<LoadingTimeAnalyticsInfo> reports;
    AnalyticsManager::OnGameInteractableEvent().Add(
        [&](const LoadingTimeAnalyticsInfo& i) { reports.push_back(i); });
    scope.clock->Advance(2);
    // Two calls with a listener in place: the first uses up the single report and the second is
    // dropped.
    AnalyticsManager::OnGameInteractable();
    AnalyticsManager::OnGameInteractable();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_GE(reports[0].duration, 0);
    EXPECT_EQ(reports[0].sessionId, AnalyticsManager::LoadingTimes().GetSessionId());
    // The reported interval begins at the global loading start, not when the listener was added or
    // the clock advanced.
    EXPECT_EQ(reports[0].start,
              AnalyticsManager::LoadingTimes().GetGlobalLoadingTimeStartTimestamp());
}

TEST_F(Hub, ANegativeLoadingTimeIsNotReported) {
    int reports = 0;
    AnalyticsManager::OnGameInteractableEvent().Add(
        [&](const LoadingTimeAnalyticsInfo&) { ++reports; });
    AnalyticsManager::LoadingTimes();  // the hub, and its timers, run from here
    // Moving the wall clock back an hour puts the end of the interval before its start, which
    // gives the negative duration.
    scope.clock->SetWallClock(scope.clock->UtcNow().AddHours(-1));  // before the app started
    AnalyticsManager::OnGameInteractable();
    EXPECT_EQ(reports, 0);
}

// The timers are nested: the privacy screen lies inside the privacy flow, which lies inside the
// SDK initialization. Time on the screen depends on the user and is taken out of both durations.
TEST_F(Hub, StartUpLoadingTimesLeaveOutThePrivacyScreen) {
    std::vector<LoadingTimeAnalyticsInfo> sdk, privacy;
    AnalyticsManager::OnZantryMoxelSDKInitializedEvent().Add(
        [&](const LoadingTimeAnalyticsInfo& i) { sdk.push_back(i); });
    AnalyticsManager::OnPrivacyInitializedEvent().Add(
        [&](const LoadingTimeAnalyticsInfo& i) { privacy.push_back(i); });

    AnalyticsManager::StartTrackingZantryMoxelSDKInitializationLoadingTime();
    // The fractions used here, 0.5, 0.25 and 0.125, are exact in binary, so the millisecond values
    // can be compared for equality.
    scope.clock->Advance(0.5);
    AnalyticsManager::StartPrivacyFlowTimer();
    scope.clock->Advance(0.25);
    AnalyticsManager::StartPrivacyScreenDisplayingTimer();
    scope.clock->Advance(8);
    AnalyticsManager::StopPrivacyScreenDisplayingTimer();
    scope.clock->Advance(0.125);
    AnalyticsManager::StopPrivacyFlowTimer();
    AnalyticsManager::TrackPrivacyLoadingTime();
    AnalyticsManager::TrackZantryMoxelSDKInitializationLoadingTime();
    ASSERT_EQ(privacy.size(), 1u);
    // 250 ms before the screen plus 125 ms after it. The 8 s on screen are not counted.
    EXPECT_EQ(privacy[0].duration, 375);
    ASSERT_EQ(sdk.size(), 1u);
    // 500 + 250 + 125 = 875 ms, again without the screen.
    EXPECT_EQ(sdk[0].duration, 875);
    // The start and end stamps still span the full 8.875 s, so duration cannot be worked out from
    // them.
    EXPECT_EQ(sdk[0].end - sdk[0].start, 8875);
}

// Flushing happens on any pause, but the date is written only after Initialize.
TEST_F(Hub, PauseFlushesEventsAndStampsTheLastActiveDateOnceStarted) {
    int flushes = 0;
    AnalyticsBindings::Get().flushPendingEvents = [&] { ++flushes; };
    AnalyticsManager::OnApplicationPause(true);
    EXPECT_EQ(flushes, 1);
    EXPECT_FALSE(storage.GetLastActiveDate().has_value());  // not before Initialize
    AnalyticsManager::OnApplicationPause(false);
    AnalyticsManager::Initialize(Consent{});
    // Three days pass after Initialize. The pause below must stamp the date again, or the result
    // would be 3 instead of 0.
    scope.clock->Advance(3 * 86400);
    AnalyticsManager::OnApplicationPause(true);
    EXPECT_EQ(storage.GetDaysSinceLastSession(), 0);
}

TEST_F(Hub, GamingIdIsKeptInTheStore) {
    EXPECT_EQ(AnalyticsManager::GetGamingId(), "");
    AnalyticsManager::SetGamingId("player-42");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(AnalyticsManager::GAMING_ID_KEY), "player-42");
    // Drops the manager's own state, so the id read next has to come from PlayerPrefs.
    AnalyticsManager::Internal::Reset();
    EXPECT_EQ(AnalyticsManager::GetGamingId(), "player-42");
    AnalyticsManager::ClearGamingId();
    // Clearing removes the key instead of storing an empty string. A missing key reads as "".
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AnalyticsManager::GAMING_ID_KEY));
    EXPECT_EQ(AnalyticsManager::GetGamingId(), "");
}

// The enable flag wins over the type: false gives DISABLED. When enabled, Error and Warning keep
// their own level and the other types become DEBUG.
TEST_F(Hub, LogLevelsMapOntoTheAnalyticsLevels) {
    struct Case {
        bool enable;
        Engine::LogType type;
        AnalyticsLogLevel level;
    };
    for (const Case& c : {Case{false, Engine::LogType::Log, AnalyticsLogLevel::DISABLED},
                          Case{true, Engine::LogType::Error, AnalyticsLogLevel::ERROR},
                          Case{true, Engine::LogType::Warning, AnalyticsLogLevel::WARNING},
                          Case{true, Engine::LogType::Assert, AnalyticsLogLevel::DEBUG},
                          Case{true, Engine::LogType::Exception, AnalyticsLogLevel::DEBUG},
                          Case{true, Engine::LogType::Log, AnalyticsLogLevel::DEBUG}}) {
        AnalyticsManager::SetLogLevel(c.enable, c.type);
        // Adds the numeric log type to a failure message, to tell which case of the loop broke.
        EXPECT_EQ(AnalyticsLog::GetLogLevel(), c.level) << static_cast<int>(c.type);
    }
    EXPECT_EQ(scope.log().Count("[ZantryAnalytics] SetLogLevel(False, Log) called"), 1u);
}

// Building the hub is what connects the SDK's log settings to the analytics level. The reset and
// the null handler first undo any earlier connection.
TEST_F(Hub, TheLogSettingsReachTheLevelOnceTheHubIsMade) {
    AnalyticsManager::Internal::Reset();
    ::Zantry::Moxel::Internal::AnalyticsSdkLogLevel::SetHandler(nullptr);
    // A starting level that differs from the DEBUG which Apply(true, Log) leads to, so an unwanted
    // change would be seen.
    AnalyticsLog::SetLogLevel(AnalyticsLogLevel::ERROR);
    // Before the hub exists a change has nowhere to go.
    ::Zantry::Moxel::Internal::AnalyticsSdkLogLevel::Apply(true, Engine::LogType::Log);
    EXPECT_EQ(AnalyticsLog::GetLogLevel(), AnalyticsLogLevel::ERROR);

    // Called only for its side effect of making the hub.
    AnalyticsManager::Providers();
    ::Zantry::Moxel::Internal::AnalyticsSdkLogLevel::Apply(true, Engine::LogType::Log);
    EXPECT_EQ(AnalyticsLog::GetLogLevel(), AnalyticsLogLevel::DEBUG);
    ::Zantry::Moxel::Internal::AnalyticsSdkLogLevel::Apply(false, Engine::LogType::Error);
    EXPECT_EQ(AnalyticsLog::GetLogLevel(), AnalyticsLogLevel::DISABLED);
    AnalyticsLog::SetLogLevel(AnalyticsLogLevel::ERROR);
}

// The search follows slot order. TikTok is given its data first here, but Adjust (slot 2) is asked
// before TikTok (slot 3) and wins.
TEST_F(Hub, AttributionComesFromTheFirstProviderThatKnowsIt) {
    // Builds the fakes, so that the made entries used below exist.
    AnalyticsManager::Providers();
    EXPECT_FALSE(AnalyticsManager::GetAttributionData().has_value());
    lineUp.made[AnalyticsProviderSlot::TikTok]->attribution = AttributionData{"TikTok", "t"};
    lineUp.made[AnalyticsProviderSlot::Adjust]->attribution = AttributionData{"Adjust", "adid"};
    EXPECT_EQ(AnalyticsManager::GetAttributionData()->Name, "Adjust");
    EXPECT_EQ(AnalyticsManager::GetProviderLoggerWithEnum(AnalyticsProvider::Adjust),
              lineUp.made[AnalyticsProviderSlot::Adjust]);
}

TEST_F(Hub, PassThroughEventsCarryTheirArgumentsUnchanged) {
    Strings seen;
    AnalyticsManager::OnLevelCompleteEvent().Add(
        [&](int32_t l) { seen.push_back("level " + std::to_string(l)); });
    AnalyticsManager::OnOrderEvent().Add([&] { seen.push_back("order"); });
    AnalyticsManager::OnTrackEventWithDictionaryData().Add(
        [&](QelEventName name, const AnalyticsDictionary* data, const std::optional<std::string>&,
            const EventContextProperties* context) {
            // Both pointers may be null: missing data is written as "-", and a context would add "
            // ctx". Neither call below passes a context.
            seen.push_back(std::string(*Engine::EnumName(name)) + " " +
                           (data ? data->ToJson() : "-") + (context ? " ctx" : ""));
        });
    AnalyticsManager::GetRsConfigStatusEventDispatcher().OnCall.Add(
        [&](const RsConfigStatusEvent& e) { seen.push_back(e.Context.ToJson()); });

    AnalyticsManager::TrackLevelComplete(5);
    AnalyticsManager::TrackOrder();
    AnalyticsManager::TrackStartTrial();  // nobody listens: nothing happens
    const AnalyticsDictionary data{{"network", "max"}};
    AnalyticsManager::TrackEvent(QelEventName::fs_shown, &data);
    AnalyticsManager::TrackEvent(QelEventName::rs_config_status, nullptr);
    // Reaches listeners through the dispatcher's OnCall, with the origin written as lower-case
    // text and the step named "call".
    AnalyticsManager::TrackZoCallEvent(RsConfigStatusOrigin::Engine, "u");
    EXPECT_EQ(seen,
              (Strings{"level 5", "order", R"(fs_shown {"network":"max"})", "rs_config_status -",
                       R"({"url":"u","step":"call","origin":"engine"})"}));
}

}  // namespace
