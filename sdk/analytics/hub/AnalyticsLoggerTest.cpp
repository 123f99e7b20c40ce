/*
 * Checks the tag and time-stamp formats, and that wrapped calls move from the legacy log to the
 * category once the hub is instantiated with the worker path. The fixture pins the clock, so
 * stamps can be compared literally. The routing test is one sequence: its steps rely on the level,
 * the custom logger and the path left by the steps before.
 */
#include "sdk/analytics/hub/AnalyticsLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "sdk/analytics/hub/AnalyticsLog.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;
using Engine::DateTime;
using Engine::DateTimeKind;

// Keeps the last tagged exception as "tag|text" and counts the untagged reports, so a test can
// tell which of the two calls arrived.
struct RecordingCustomLog final : IQelCustomLog {
    std::string logged;
    int reported = 0;
    void LogException(const std::string& tag, const std::exception& e) override {
        logged = tag + "|" + e.what();
    }
    void ReportException(const std::exception&) override { ++reported; }
};

class Logger : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected strings show this same 08:09:10.123 as local time, so the tests count on a
        // zero offset from UTC.
        scope.clock->SetWallClock(DateTime(2024, 7, 5, 8, 9, 10, 123, DateTimeKind::Utc));
    }
    Testing::AnalyticsTestScope scope;
};

TEST_F(Logger, TagsAndTimeStamps) {
    EXPECT_EQ(AnalyticsLogger::GetTag("Firebase"), "AnalyticsLogger/Firebase");
    EXPECT_EQ(AnalyticsLogger::GetTag(""), "AnalyticsLogger");
    EXPECT_EQ(AnalyticsLogger::GetFormattedMessage("hello"), "2024-07-05 08:09:10.123: hello");
    EXPECT_EQ(AnalyticsLogger::Main().Name(), "AnalyticsLogger.Main");
}

TEST_F(Logger, TheLegacyLogIsInForceUntilTheWorkerPathIsChosen) {
    EXPECT_TRUE(AnalyticsLogger::IsUsingLegacyImplementation());
    // The level starts at ERROR, where plain lines are dropped, so it is raised before the first
    // one is expected.
    AnalyticsLog::SetLogLevel(AnalyticsLogLevel::DEBUG);
    AnalyticsLogger::WrappedLog("Tracker", "file closed");
    EXPECT_EQ(scope.log().Count("2024-07-05 08:09:10.123 - AnalyticsLog/Tracker: file closed"), 1u);

    // The legacy level gates its lines; errors pass from ERROR on.
    AnalyticsLogger::WrappedSetLogLevel(AnalyticsLogLevel::ERROR);
    AnalyticsLogger::WrappedLog("Tracker", "quiet");
    AnalyticsLogger::WrappedLogError("Tracker", "loud");
    EXPECT_EQ(scope.log().Count("quiet"), 0u);
    EXPECT_EQ(scope.log().Count("AnalyticsLog/Tracker: loud"), 1u);

    auto custom = std::make_shared<RecordingCustomLog>();
    AnalyticsLogger::WrappedSetCustomLogger(custom);
    // The tagged overload ends in LogException and the untagged one in ReportException, hence one
    // of each below.
    AnalyticsLogger::WrappedCustomLogException("Firebase.Initialize", std::runtime_error("x"));
    AnalyticsLogger::WrappedCustomLogException(std::runtime_error("y"));
    EXPECT_EQ(custom->logged, "Firebase.Initialize|x");
    EXPECT_EQ(custom->reported, 1);

    // With the worker path the category takes the lines, tagged and time-stamped.
    AnalyticsManager::Instantiate("MaxAds", AnalyticsRefactorRemoteConfig{true});
    EXPECT_FALSE(AnalyticsLogger::IsUsingLegacyImplementation());
    AnalyticsLogger::WrappedLog("Tracker", "now on the category");
    EXPECT_EQ(scope.log().Count("AnalyticsLogger.Main: [AnalyticsLogger/Tracker] 2024-07-05 "
                                "08:09:10.123: now on the category"),
              1u);
    AnalyticsLogger::WrappedCustomLogException("Adjust.Initialize", std::runtime_error("z"));
    EXPECT_EQ(custom->logged, "Firebase.Initialize|x");  // not the legacy log's any more
    EXPECT_GE(scope.log().Count("Exception happened on Analytics Module: "), 1u);
}

}  // namespace
