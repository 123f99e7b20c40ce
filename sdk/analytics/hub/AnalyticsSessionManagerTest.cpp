/*
 * Checks session numbering, renewal after a pause in events, length counting across threads, and
 * the stored user id. Each test gets its own AnalyticsTestScope, which gives it a clock to advance
 * and a log to search. Earlier installs are imitated by writing PlayerPrefs keys before the first
 * call that reads them. For the user id, AnalyticsUserIdHelper::Reset separates what is remembered
 * in memory from what was really stored.
 */
#include "sdk/analytics/hub/AnalyticsSessionManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/hub/AnalyticsConfig.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;
using Engine::PlayerPrefs;

class Session : public ::testing::Test {
protected:
    Testing::AnalyticsTestScope scope;
    // Must stay below scope: members are initialised in declaration order, so the test scope is in
    // place before the manager is asked for.
    AnalyticsSessionManager& sessions = AnalyticsSessionManager::Instance();
};

TEST_F(Session, AFreshInstallStartsAtSessionOne) {
    sessions.Init();
    // The fallback of -9 can never pass for a real count, so a result of 1 proves the key was
    // written.
    EXPECT_EQ(PlayerPrefs::GetInt(AnalyticsSessionManager::LocalPrefSessionCountKey, -9), 1);
    const SessionInfo& info = sessions.GetSessionInfo();
    EXPECT_EQ(info.count(), 1);
    EXPECT_EQ(info.id().size(), 36u);
    EXPECT_EQ(scope.log().Count("[Analytics - SessionHelper] SessionInfo: id=" + info.id()), 1u);
    EXPECT_EQ(scope.log().Count(", count=1"), 1u);
}

TEST_F(Session, AnOlderInstallWithoutTheKeyCountsItsEarlierLaunches) {
    // Init finds no session key and stores 7 - 1 = 6, which the opening session raises to 7.
    PlayerPrefs::SetInt(AnalyticsStorageHelper::APP_LAUNCH_COUNT_KEY, 7);
    sessions.Init();
    EXPECT_EQ(sessions.GetSessionInfo().count(), 7);
    const std::string first = sessions.GetSessionInfo().id();
    sessions.ResetSession();
    EXPECT_EQ(sessions.GetSessionInfo().count(), 8);
    EXPECT_NE(sessions.GetSessionInfo().id(), first);
}

TEST_F(Session, ANewEventAfterTheRenewalIntervalOpensANewSession) {
    AnalyticsConfig config;
    config.sessionIdRenewalIntervalInSeconds = 60;
    // Bound before Init, because the manager reads the interval there and then keeps its own copy.
    AnalyticsBindings::Get().readAnalyticsConfig = [config] { return config; };
    sessions.Init();
    EXPECT_EQ(sessions.SessionIdRenewalIntervalInSeconds(), 60);
    const std::string id = sessions.GetSessionInfo().id();

    scope.clock->Advance(59);
    sessions.OnNewEvent();
    scope.clock->Advance(59);  // measured from the last event, not the session start
    sessions.OnNewEvent();
    EXPECT_EQ(sessions.GetSessionInfo().id(), id);

    // 61 seconds is past the interval of 60, so this event renews the session and moves the count
    // from 1 to 2.
    scope.clock->Advance(61);
    sessions.OnNewEvent();
    EXPECT_NE(sessions.GetSessionInfo().id(), id);
    EXPECT_EQ(sessions.GetSessionInfo().count(), 2);
}

// The length grows on the timer's thread while other threads read and reset the session.
TEST_F(Session, LengthIsCountedOnTheTimerThreadAndReadSafelyElsewhere) {
    sessions.Init();
    SessionInfo& info = sessions.GetSessionInfo();
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int i = 0; i < 2; ++i)
        workers.emplace_back([&] {
            // Both workers mix reading and adding for as long as the main thread sends events and
            // resets the session, so all these calls overlap.
            while (!stop) {
                (void)info.ToString();
                info.AddSecond();
            }
        });
    for (int i = 0; i < 50; ++i) sessions.OnNewEvent();
    info.Reset();
    stop = true;
    for (auto& w : workers) w.join();

    // The one-second timer itself: wait (at most a few seconds) for its first tick.
    info.Reset();
    // The workers have been joined, so from here only the timer can raise the length. The deadline
    // makes a timer that never ticks fail the expectation below instead of hanging the test.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (info.length() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(info.length(), 1);
}

TEST_F(Session, UserIdIsMadeOnceInLowerCase) {
    const std::string id = AnalyticsUserIdHelper::GetUserId();
    EXPECT_EQ(id.size(), 36u);
    // The cast is needed because isupper is undefined for negative values, which a plain char may
    // hold.
    for (char c : id) EXPECT_FALSE(std::isupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(AnalyticsUserIdHelper::GetUserId(), id);
    AnalyticsUserIdHelper::Reset();
    EXPECT_EQ(AnalyticsUserIdHelper::GetUserId(), id);  // read back from the store
}

TEST_F(Session, AnUpperCaseIdFromAnOlderVersionIsLowerCasedOnceThenKept) {
    // Written with no normalised flag beside it, which is what marks the id as still to be
    // lower-cased.
    PlayerPrefs::SetString(AnalyticsUserIdHelper::UserIdKey,
                           "ABCDEF01-2345-6789-ABCD-EF0123456789");
    EXPECT_EQ(AnalyticsUserIdHelper::GetUserId(), "abcdef01-2345-6789-abcd-ef0123456789");
    EXPECT_EQ(PlayerPrefs::GetInt(AnalyticsUserIdHelper::UserIdNormalizedKey), 1);
    EXPECT_EQ(PlayerPrefs::GetString(AnalyticsUserIdHelper::UserIdKey),
              "abcdef01-2345-6789-abcd-ef0123456789");

    // Once normalised, a value written later is taken as it is.
    PlayerPrefs::SetString(AnalyticsUserIdHelper::UserIdKey, "KEPT-AS-IS");
    // Drops the remembered id, so the next call has to read the store; the upper-case value coming
    // back shows that the flag stops a second conversion.
    AnalyticsUserIdHelper::Reset();
    EXPECT_EQ(AnalyticsUserIdHelper::GetUserId(), "KEPT-AS-IS");
}

// An empty stored id, with or without the flag (an interrupted older write), is replaced by
// a new lower-case id, as the identity service does, rather than handed out empty.
TEST_F(Session, AnEmptyStoredIdCountsAsAbsent) {
    for (bool flagged : {false, true}) {
        SCOPED_TRACE(flagged ? "with the flag" : "without the flag");
        // The first pass leaves a good id and the flag behind, so each pass blanks the id and sets
        // or deletes the flag itself.
        PlayerPrefs::SetString(AnalyticsUserIdHelper::UserIdKey, "");
        if (flagged)
            PlayerPrefs::SetInt(AnalyticsUserIdHelper::UserIdNormalizedKey, 1);
        else
            PlayerPrefs::DeleteKey(AnalyticsUserIdHelper::UserIdNormalizedKey);
        AnalyticsUserIdHelper::Reset();
        const std::string id = AnalyticsUserIdHelper::GetUserId();
        ASSERT_EQ(id.size(), 36u);
        for (char c : id) EXPECT_FALSE(std::isupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(PlayerPrefs::GetString(AnalyticsUserIdHelper::UserIdKey), id);
        EXPECT_EQ(PlayerPrefs::GetInt(AnalyticsUserIdHelper::UserIdNormalizedKey), 1);
        // With the memory cleared again, getting the same id proves that the replacement was
        // stored and not made afresh on each call.
        AnalyticsUserIdHelper::Reset();
        EXPECT_EQ(AnalyticsUserIdHelper::GetUserId(), id);
    }
}

}  // namespace
