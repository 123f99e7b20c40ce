/*
 * Drives the event record through its public methods and checks the stored entries, the
 * notifications and the reports of failures. Most tests switch recording on, log events in a
 * chosen order and compare the copy returned by GetLocalAnalyticsLog. The fixture subscribes to
 * state changes and turns each into a short text, so a test can check the order of changes as well
 * as the final list. The last test goes through BaseAnalyticsEvent instead of calling the record
 * directly.
 */
#include "sdk/analytics/hub/AnalyticsEventLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/hub/BaseAnalyticsEvent.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;
using State = DebugAnalyticsStateEnum;

class EventRecord : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsEventLogger::OnAnalyticsEventStateChanged().Add(
            [this](const DebugAnalyticsLog& log, bool update) {
                // A note reads id, state number and kind: "id-2:1:new" is a first forward and
                // "id-2:3:update" the Sent that later replaced it.
                notes.push_back(log.EventId + ":" +
                                std::to_string(static_cast<int>(log.StateEnum)) +
                                (update ? ":update" : ":new"));
            });
    }
    // Members are initialised in declaration order, so the scope is in place before GetInstance is
    // called on the next line.
    Testing::AnalyticsTestScope scope;
    AnalyticsEventLogger& record = AnalyticsEventLogger::GetInstance();
    std::vector<std::string> notes;
};

// Of three ids only id-2 is logged while recording is on. Its upload result still arrives after
// the switch goes off, whereas id-1 and id-3 leave neither an entry nor a note.
TEST_F(EventRecord, WithRecordingOffOnlyKnownEventsAreUpdated) {
    record.LogEventSentTo3RdParty("Firebase", "level_start", "id-1", {});
    EXPECT_TRUE(record.GetLocalAnalyticsLog().empty());
    EXPECT_TRUE(notes.empty());

    record.SetAnalyticsEventRecording(true);
    record.LogEventSentTo3RdParty("ZantryAnalytics", "game_start", "id-2", {});
    record.SetAnalyticsEventRecording(false);
    record.LogEventsSentSuccessfully({R"({"name":"game_start","id":"id-2"})"});
    record.LogEventSentTo3RdParty("Firebase", "other", "id-3", {});

    const auto logs = record.GetLocalAnalyticsLog();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].StateEnum, State::Sent);
    EXPECT_EQ(notes, (std::vector<std::string>{"id-2:1:new", "id-2:3:update"}));
}

TEST_F(EventRecord, AFinalStateIsNeverOverwrittenByALateForward) {
    record.SetAnalyticsEventRecording(true);
    // The id is unknown at this point, so the upload result creates the entry itself, already in
    // its final state; the forward that follows must then be ignored.
    record.LogEventsSentSuccessfully({R"({"name":"game_finish","id":"sent-first"})"});
    record.LogEventSentTo3RdParty("ZantryAnalytics", "game_finish", "sent-first", {});
    EXPECT_EQ(record.GetLocalAnalyticsLog()[0].StateEnum, State::Sent);

    record.LogEventSentTo3RdParty("ZantryAnalytics", "game_start", "forward-first", {});
    const auto firstStamp = record.GetLocalAnalyticsLog()[1].Timestamp;
    // Moves the clock between the two states, so equal timestamps show that the first one was kept
    // and not merely read again at the same moment.
    scope.clock->Advance(3);
    record.LogEventsSentError({R"({"name":"game_start","id":"forward-first"})"}, "HTTP 500");
    const auto updated = record.GetLocalAnalyticsLog()[1];
    EXPECT_EQ(updated.StateEnum, State::SentButErrorFromServer);
    EXPECT_EQ(updated.Error, "HTTP 500");
    EXPECT_EQ(updated.Timestamp, firstStamp);
}

// Two events sharing the empty id must give two entries. With recording off, a third must be
// dropped, which shows that the empty id is not treated as known.
TEST_F(EventRecord, AnEmptyIdIsNeverAnUpdate) {
    record.SetAnalyticsEventRecording(true);
    record.LogEventSentTo3RdParty("Adjust", "a", "", {});
    record.LogEventSentTo3RdParty("Adjust", "b", "", {});
    EXPECT_EQ(record.GetLocalAnalyticsLog().size(), 2u);
    record.SetAnalyticsEventRecording(false);
    record.LogEventException("Adjust", "c", "", {}, std::runtime_error("boom"));
    EXPECT_EQ(record.GetLocalAnalyticsLog().size(), 2u);
}

// The match is case-sensitive and may fall anywhere in the name: "Firebase" finds
// "FirebaseAnalytics" but not "firebase". An empty filter returns all three entries.
TEST_F(EventRecord, FilterIsAnOrdinalContains) {
    record.SetAnalyticsEventRecording(true);
    record.LogEventSentTo3RdParty("FirebaseAnalytics", "a", "1", {});
    record.LogEventSentTo3RdParty("firebase", "b", "2", {});
    record.LogEventSentTo3RdParty("GameAnalytics", "c", "3", {});
    const auto firebase = record.GetLocalAnalyticsLog("Firebase");
    ASSERT_EQ(firebase.size(), 1u);
    EXPECT_EQ(firebase[0].EventName, "a");
    EXPECT_EQ(record.GetLocalAnalyticsLog("").size(), 3u);
    record.FlushAnalyticsLogs();
    EXPECT_TRUE(record.GetLocalAnalyticsLog().empty());
}

TEST_F(EventRecord, AdditionalInformationShowsSessionLengthAndGameCount) {
    record.SetAnalyticsEventRecording(true);
    // 3725 seconds are 1 h 2 min 5 s; the text uses the minute and second parts, hence 2min and
    // 5s.
    AnalyticsDictionary data{{"session_length", 3725}, {"game_count", 4}};
    record.LogEventSentTo3RdParty("ZantryAnalytics", "app_open", "x", {{"data", data}});
    record.LogEventSentTo3RdParty("ZantryAnalytics", "app_open", "y",
                                  {{"data", AnalyticsDictionary{{"session_length", 42}}}});
    const auto logs = record.GetLocalAnalyticsLog();
    EXPECT_EQ(logs[0].AdditionalInformation,
              "session_length: <b>2min</b> <b>5s</b>, game_count: <b>4</b>");
    EXPECT_EQ(logs[1].AdditionalInformation, "session_length: <b>42s</b>");
    EXPECT_EQ(logs[0].SessionId, AnalyticsSessionManager::Instance().GetSessionInfo().id());
}

TEST_F(EventRecord, AFailingSubscriberIsLoggedAndTheNextStillRuns) {
    // Removes the fixture's own subscriber, leaving the throwing one first and the counting one
    // after it. The count reaches 1 only if the failure does not stop the round.
    AnalyticsEventLogger::OnAnalyticsEventStateChanged().Clear();
    int second = 0;
    AnalyticsEventLogger::OnAnalyticsEventStateChanged().Add(
        [](const DebugAnalyticsLog&, bool) { throw std::runtime_error("screen gone"); });
    AnalyticsEventLogger::OnAnalyticsEventStateChanged().Add(
        [&](const DebugAnalyticsLog&, bool) { ++second; });
    record.SetAnalyticsEventRecording(true);
    record.LogEventSentTo3RdParty("Adjust", "a", "1", {});
    EXPECT_EQ(second, 1);
    EXPECT_GE(
        scope.log().Count("OnAnalyticsEventStateChanged subscriber failed (logging continues): "),
        1u);
}

TEST_F(EventRecord, AnUnreadableUploadLineIsReportedAndTheOthersRecorded) {
    std::vector<std::string> crashMessages;
    int exceptions = 0;
    // The callbacks capture locals of this test by reference, so they must not be called after it
    // returns.
    AnalyticsBindings::Get().logCrashReportingMessage = [&](const std::string& m) {
        crashMessages.push_back(m);
    };
    AnalyticsBindings::Get().logException = [&](const std::exception&) { ++exceptions; };
    record.SetAnalyticsEventRecording(true);
    // Four lines give two entries. "{broken" fails to parse and is reported once to each callback,
    // while the empty line is skipped before parsing and adds nothing to either count.
    record.LogEventsSentSuccessfully(
        {R"({"name":"a","id":"1"})", "{broken", "", R"({"name":"b","id":"2"})"});
    const auto logs = record.GetLocalAnalyticsLog();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].WrapperName, "ZantryAnalytics");
    EXPECT_EQ(logs[1].EventName, "b");
    EXPECT_EQ(crashMessages.size(), 1u);
    EXPECT_EQ(exceptions, 1);
}

TEST_F(EventRecord, RecordingAtStartupFollowsTheStoredChoice) {
    EXPECT_FALSE(AnalyticsEventLogger::IsRecordingAtStartup());  // not the SDK's test app
    bool changed = false;
    record.OnRecordingStateChange().Add([&](bool on) { changed = on; });
    AnalyticsEventLogger::SetRecordingAtStartup(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AnalyticsEventLogger::LocalPrefRecordingAtStartupKey), 1);
    // Storing the choice leaves the switch alone; Init turns it from off to on, and that change is
    // what sets the flag.
    record.Init();
    EXPECT_TRUE(record.IsRecordingEvents());
    EXPECT_TRUE(changed);
}

// An event whose delivery can be made to throw, standing for a destination that refuses it.
struct FailingEvent final : BaseAnalyticsEvent {
    bool fail = false;
    using BaseAnalyticsEvent::BaseAnalyticsEvent;
    void PerformTrackEvent() override {
        if (fail) throw std::runtime_error("destination refused");
    }
    std::string GetAnalyticsProviderName() const override { return "FirebaseAnalytics"; }
};

TEST_F(EventRecord, TrackRecordsForwardedOrTheFailureAndNeverThrows) {
    record.SetAnalyticsEventRecording(true);
    FailingEvent ok("level_start", {{"level", "3"}});
    ok.Track();
    FailingEvent bad("", {});
    bad.fail = true;
    // Track has to absorb the exception: the caller sees nothing, and the record holds an Error
    // entry with the text of what().
    EXPECT_NO_THROW(bad.Track());
    const auto logs = record.GetLocalAnalyticsLog();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].StateEnum, State::ForwardedTo3rdParty);
    EXPECT_EQ(logs[0].EventId, ok.EventId);
    EXPECT_EQ(logs[1].StateEnum, State::Error);
    EXPECT_EQ(logs[1].Error, "destination refused");
    EXPECT_EQ(logs[1].EventName, "FailingEvent");  // no name: the class's
}

}  // namespace
