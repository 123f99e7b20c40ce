#include "sdk/analytics/hub/AnalyticsStorageHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// A store the test can also write to behind the helper's back.
struct MapStorage final : IStorageProvider {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
    bool HasKey(const std::string& k) override {
        return ints.count(k) || floats.count(k) || strings.count(k);
    }
    void SetInt(const std::string& k, int v) override { ints[k] = v; }
    int GetInt(const std::string& k, int d) override { return ints.count(k) ? ints[k] : d; }
    void SetFloat(const std::string& k, float v) override { floats[k] = v; }
    float GetFloat(const std::string& k, float d) override {
        return floats.count(k) ? floats[k] : d;
    }
    void SetString(const std::string& k, const std::string& v) override { strings[k] = v; }
    std::string GetString(const std::string& k, const std::string& d) override {
        return strings.count(k) ? strings[k] : d;
    }
};

class Counters : public ::testing::Test {
protected:
    Testing::AnalyticsTestScope scope;
    IAnalyticStorage& storage = AnalyticsStorageHelper::Instance();
};

TEST_F(Counters, IncrementsReadTheStoreNotTheCache) {
    auto store = std::make_shared<MapStorage>();
    storage.PreLoad(store);
    storage.IncrementGameCount();
    EXPECT_EQ(storage.GetGameCount(), 1);
    store->ints[AnalyticsStorageHelper::GAME_COUNT_KEY] = 10;  // another writer
    EXPECT_EQ(storage.GetGameCount(), 1);                      // reads come from the cache
    storage.IncrementGameCount();
    EXPECT_EQ(storage.GetGameCount(), 11);
    storage.DecreaseGameCount();
    EXPECT_EQ(store->ints[AnalyticsStorageHelper::GAME_COUNT_KEY], 10);
}

// Each change is in the database as soon as it is made: a process killed right after it
// (no pause, no quit, no save of its own) leaves it for the next start.
TEST_F(Counters, EveryChangeIsDurableWithoutASaveOfTheCaller) {
    storage.PreLoad(nullptr);  // the engine's store, as in the app
    const auto onDisk = [] {
        return std::make_unique<Engine::PrefsStore>(Engine::Application::persistentDataPath());
    };
    storage.IncrementAppLaunchCount();
    storage.IncrementGameCount();
    storage.IncrementGameCount();
    EXPECT_EQ(onDisk()->GetInt(AnalyticsStorageHelper::APP_LAUNCH_COUNT_KEY, 0), 1);
    EXPECT_EQ(onDisk()->GetInt(AnalyticsStorageHelper::GAME_COUNT_KEY, 0), 2);
    storage.IncrementSuccessfulGameCount();
    storage.UpdateCurrentLevel("7");
    storage.UpdateGameHighestScore(120.0f);
    storage.SaveFirstAppLaunchDate();
    const auto store = onDisk();
    EXPECT_EQ(store->GetInt(AnalyticsStorageHelper::SUCCESSFUL_GAME_COUNT_KEY, 0), 1);
    EXPECT_EQ(store->GetString(AnalyticsStorageHelper::CURRENT_LEVEL_KEY, ""), "7");
    EXPECT_EQ(store->GetFloat(AnalyticsStorageHelper::HIGHEST_SCORE_KEY, 0.0f), 120.0f);
    EXPECT_GT(store->GetInt(AnalyticsStorageHelper::FIRST_APP_LAUNCH_DATE_KEY, 0), 0);
}

TEST_F(Counters, BestScoreTiesCountAsNewAndANegativeFirstScoreIsNotStored) {
    EXPECT_FALSE(storage.UpdateGameHighestScore(-5.0f));
    EXPECT_FALSE(storage.HasGameHighestScore());
    EXPECT_TRUE(storage.UpdateGameHighestScore(120.0f));
    EXPECT_TRUE(storage.UpdateGameHighestScore(120.0f));
    EXPECT_FALSE(storage.UpdateGameHighestScore(80.0f));
    EXPECT_FLOAT_EQ(storage.GetGameHighestScore(), 120.0f);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(AnalyticsStorageHelper::HIGHEST_SCORE_KEY),
                    120.0f);
}

TEST_F(Counters, WinRateIsZeroWithoutGamesAndNeverAboveOne) {
    EXPECT_EQ(storage.GetWinRate(), 0.0);
    EXPECT_FALSE(storage.HasWinRate());
    storage.IncrementGameCount();
    storage.IncrementGameCount();
    EXPECT_EQ(storage.IncrementSuccessfulGameCount(), 1);
    EXPECT_DOUBLE_EQ(storage.GetWinRate(), 0.5);
    EXPECT_TRUE(storage.HasWinRate());
    storage.IncrementSuccessfulGameCount();
    storage.IncrementSuccessfulGameCount();
    storage.DecreaseGameCount();
    EXPECT_DOUBLE_EQ(storage.GetWinRate(), 1.0);
}

TEST_F(Counters, RoundIdAndRewardedCountLiveInMemoryOnly) {
    EXPECT_FALSE(storage.GetGameRoundId().has_value());
    const std::string id = storage.CreateRoundId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(storage.GetGameRoundId(), id);
    storage.RestoreGameRoundId("restored");
    EXPECT_EQ(storage.GetGameRoundId(), "restored");
    EXPECT_EQ(storage.GetRewardedWatchedPerGame(), 0);
    storage.IncreaseRewardedWatchedPerGame();
    storage.IncreaseRewardedWatchedPerGame();
    EXPECT_EQ(storage.GetRewardedWatchedPerGame(), 2);
    storage.ResetRewardedWatchedPerGame();
    EXPECT_EQ(storage.GetRewardedWatchedPerGame(), 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AnalyticsStorageHelper::GAME_ROUND_ID_KEY));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AnalyticsStorageHelper::RV_USED_KEY));
}

TEST_F(Counters, DaysCountCalendarDaysNotHours) {
    // 00:30 local; the local offset puts local midnight at 23:00 UTC the day before.
    scope.clock->SetLocalOffset(TimeSpan(1, 0, 0));
    scope.clock->SetWallClock(DateTime(2024, 6, 1, 23, 30, 0, 0, DateTimeKind::Utc));
    storage.SaveLastActiveDate();
    scope.clock->Advance(23 * 3600.0);  // 23:30 local, the same day
    EXPECT_EQ(storage.GetDaysSinceLastSession(), 0);
    scope.clock->Advance(1800.0);  // local midnight has passed
    EXPECT_EQ(storage.GetDaysSinceLastSession(), 1);

    storage.SaveLastActiveDate();
    scope.clock->Advance(3 * 86400.0);
    EXPECT_EQ(storage.GetDaysSinceLastSession(), 3);
}

// One calendar on both sides: a stored instant and today are both read as local days.
TEST(CountersCalendar, DaysSinceInstallIsNeverNegativeWestOrEastOfUtc) {
    struct Case {
        int offsetHours;
        DateTime install;  // UTC
        double laterSeconds;
        int days;
    };
    const Case cases[] = {
        // 02:00 UTC is 18:00 the day before in the local calendar; 4 h later still that day.
        {-8, DateTime(2024, 6, 2, 2, 0, 0, 0, DateTimeKind::Utc), 4 * 3600.0, 0},
        // 20:00 UTC is 05:00 the next local day; minutes later it is still that day.
        {+9, DateTime(2024, 6, 2, 20, 0, 0, 0, DateTimeKind::Utc), 600.0, 0},
        {+9, DateTime(2024, 6, 2, 14, 50, 0, 0, DateTimeKind::Utc), 20 * 60.0, 1},
    };
    for (const Case& c : cases) {
        Testing::AnalyticsTestScope fresh;
        auto& s = AnalyticsStorageHelper::Instance();
        fresh.clock->SetLocalOffset(TimeSpan(c.offsetHours, 0, 0));
        fresh.clock->SetWallClock(c.install);
        s.SaveFirstAppLaunchDate();
        fresh.clock->Advance(c.laterSeconds);
        EXPECT_EQ(s.GetDaysSinceInstall(), c.days) << c.offsetHours << " " << c.laterSeconds;
    }
}

// The launch counters across three starts of the app: the first one, one just after local
// midnight, and one after the device clock was set back. Each start runs the SDK's order:
// preload, session, launch; consent then stamps the last active date.
TEST_F(Counters, LaunchTable) {
    struct Launch {
        const char* what;
        DateTime utc;
        int launchCount;
        bool firstLaunch;
        int daysSinceInstall;
        int daysSinceLastSession;
        int activityDays;
        int sessionCount;
    };
    const Launch launches[] = {
        {"first launch", DateTime(2024, 3, 14, 23, 50, 0, 0, DateTimeKind::Utc), 1, true, 0, 0, 1,
         1},
        {"next day, 20 minutes later", DateTime(2024, 3, 15, 0, 10, 0, 0, DateTimeKind::Utc), 2,
         false, 1, 1, 2, 2},
        {"clock set back three days", DateTime(2024, 3, 12, 12, 0, 0, 0, DateTimeKind::Utc), 3,
         false, 0, 0, 2, 3},
        {"a real next day after that", DateTime(2024, 3, 16, 9, 0, 0, 0, DateTimeKind::Utc), 4,
         false, 2, 4, 3, 4},
    };
    struct NoConsent {
        bool IsGdprApplicable = false, ExplicitConsentGivenForAds = false,
             ExplicitConsentGivenForAnalytics = false, IsEmbargoedCountry = false,
             IsAdsEnforcement = false, IsAdjustEnforcement = false;
        std::string CountryCode;
    } consent;

    for (const Launch& l : launches) {
        SCOPED_TRACE(l.what);
        // A new process: every in-memory analytics state goes, the key-value store stays.
        AnalyticsManager::Internal::Reset();
        AnalyticsStorageHelper::ResetInstance();
        AnalyticsSessionManager::ResetInstance();
        scope.clock->SetWallClock(l.utc);

        storage.PreLoad(nullptr);
        AnalyticsSessionManager::Instance().Init();
        AnalyticsManager::TrackApplicationLaunch();

        EXPECT_EQ(storage.GetAppLaunchCount(), l.launchCount);
        EXPECT_EQ(storage.IsFirstAppLaunch(), l.firstLaunch);
        EXPECT_EQ(storage.GetDaysSinceInstall(), l.daysSinceInstall);
        EXPECT_EQ(storage.GetDaysSinceLastSession(), l.daysSinceLastSession);
        // Read as often as the remote-configuration requests do: counted once.
        EXPECT_EQ(storage.GetActivityDays(), l.activityDays);
        EXPECT_EQ(storage.GetActivityDays(), l.activityDays);
        EXPECT_EQ(AnalyticsSessionManager::Instance().GetSessionInfo().count(), l.sessionCount);

        AnalyticsManager::Initialize(&consent);
        EXPECT_EQ(storage.GetDaysSinceLastSession(), 0);
        EXPECT_EQ(storage.GetActivityDays(), l.activityDays);
    }
    // The install date is the first launch's, whatever the clock did later.
    EXPECT_EQ(storage.GetFirstAppLaunchDate(),
              DateTime(2024, 3, 14, 23, 50, 0, 0, DateTimeKind::Utc));
}

TEST_F(Counters, AnInstallFromBeforeTheDayMarkerCountsTheEarlierDayAndToday) {
    scope.clock->SetWallClock(DateTime(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    storage.SaveLastActiveDate();
    scope.clock->Advance(2 * 86400.0);
    // No activity days stored yet, the last session two days ago: that day and today.
    EXPECT_EQ(storage.GetActivityDays(), 2);
    EXPECT_EQ(storage.GetActivityDays(), 2);
}

}  // namespace
