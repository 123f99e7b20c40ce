#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "engine/sys/File.h"
#include "engine/testing/TestWorld.h"
#include "vendor/firebase/Crashlytics.h"
#include "vendor/firebase/FirebaseApp.h"
#include "vendor/firebase/FirebaseStandIn.h"

namespace Vendor::Firebase {
namespace {

using namespace std::chrono_literals;

class FirebaseStandInTest : public ::testing::Test {
protected:
    // The world member is built before this body runs and is destroyed after the destructor's
    // body, so both resets happen while the test world exists.
    FirebaseStandInTest() { FirebaseStandIn::Reset(); }
    ~FirebaseStandInTest() override { FirebaseStandIn::Reset(); }

    // EXPECT_TRUE is used because the ASSERT macros return void and can't stand in a function that
    // returns a value.
    static DependencyStatus Check() {
        auto task = FirebaseApp::CheckAndFixDependenciesAsync();
        EXPECT_TRUE(task.Wait(5s));
        return task.Result();
    }

    Engine::Testing::TestWorld world;
};

TEST_F(FirebaseStandInTest, CrashlyticsIgnoresCallsUntilTheCheckCreatedTheApp) {
    Crashlytics::Log("too early");
    Crashlytics::SetCustomKey("k", "v");
    EXPECT_TRUE(FirebaseStandIn::Records().empty());

    // The delay keeps the check unfinished long enough for the next assertion to see that no app
    // exists yet.
    FirebaseStandIn::SetLatency(20ms);
    auto task = FirebaseApp::CheckAndFixDependenciesAsync();
    EXPECT_FALSE(FirebaseApp::IsDefaultAppCreated());  // the answer is asynchronous
    ASSERT_TRUE(task.Wait(5s));
    EXPECT_EQ(task.Result(), DependencyStatus::Available);
    EXPECT_TRUE(FirebaseApp::IsDefaultAppCreated());

    Crashlytics::Log("crumb");
    Crashlytics::LogException(std::logic_error("broken"));
    Crashlytics::SetUserId("user-1");
    Crashlytics::SetCrashlyticsCollectionEnabled(false);
    Crashlytics::SetCustomKey("Mediation", "MaxAds");
    EXPECT_FALSE(Crashlytics::IsCrashlyticsCollectionEnabled());

    // The two early calls are absent, so the check is the first record. The last field turns false
    // with the call that disables collection, yet the custom key set after it is still recorded.
    const std::vector<FirebaseRecord> expected{
        {"CheckAndFixDependencies", "", "Available", true},
        {"Log", "", "crumb", true},
        {"LogException", "std::logic_error", "broken", true},
        {"SetUserId", "", "user-1", true},
        {"SetCrashlyticsCollectionEnabled", "", "false", false},
        {"SetCustomKey", "Mediation", "MaxAds", false},
    };
    EXPECT_EQ(FirebaseStandIn::Records(), expected);
    FirebaseStandIn::Flush();
    EXPECT_EQ(FirebaseStandIn::RecordFilePath(),
              world.dataPath() + "/" + FirebaseStandIn::kRecordFileName);
    EXPECT_EQ(FirebaseStandIn::ReadRecordFile(), expected);
}

TEST_F(FirebaseStandInTest, AnUnavailableDeviceOrAFailingCheckCreatesNoApp) {
    FirebaseStandIn::SetDependencyStatus(DependencyStatus::UnavailableUpdaterequired);
    EXPECT_EQ(Check(), DependencyStatus::UnavailableUpdaterequired);
    EXPECT_FALSE(FirebaseApp::IsDefaultAppCreated());

    // No reset in between: the second check adds its record to that of the first, which gives the
    // two records counted below.
    FirebaseStandIn::SetCheckError("play services crashed");
    auto task = FirebaseApp::CheckAndFixDependenciesAsync();
    ASSERT_TRUE(task.Wait(5s));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(FirebaseApp::IsDefaultAppCreated());

    Crashlytics::Log("dropped");
    const auto records = FirebaseStandIn::Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].value, "UnavailableUpdaterequired");
    EXPECT_EQ(records[1].value, "error: play services crashed");
}

TEST_F(FirebaseStandInTest, TheRecordFileKeepsEarlierProcessesAndSkipsACutLine) {
    ASSERT_EQ(Check(), DependencyStatus::Available);
    Crashlytics::Log("first run");
    // Clears the records in memory but must leave the file, which the line count below relies on.
    FirebaseStandIn::Reset();  // a new process on the same device
    // A fragment that breaks off inside a JSON string. The newline appended next ends it, so the
    // following record starts on a line of its own.
    Engine::File::AppendAllText(FirebaseStandIn::RecordFilePath(), "{\"call\":\"Lo");
    Engine::File::AppendAllText(FirebaseStandIn::RecordFilePath(), "\n");
    ASSERT_EQ(Check(), DependencyStatus::Available);
    Crashlytics::Log("second run");
    FirebaseStandIn::Flush();
    const auto lines = FirebaseStandIn::ReadRecordFile();
    // Check, "first run", check, "second run": the fragment isn't counted, and only the last two
    // are in memory.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].value, "first run");
    EXPECT_EQ(lines[3].value, "second run");
    EXPECT_EQ(FirebaseStandIn::Records().size(), 2u);
}

}  // namespace
}  // namespace Vendor::Firebase
