// GameAnalytics and Firebase Analytics switched on in the app's own content copy: an autoplay
// league match without analytics consent leaves no call of either in the stand-ins' record
// files; with the consent stored by an earlier run, both get the match.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that is missing or cannot be opened gives an empty string, not an error, so its readers
// see no records.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The record lines of a stand-in's file ("call", "key", "value").
std::vector<json> RecordLines(const fs::path& path) {
    std::vector<json> out;
    std::istringstream lines(ReadText(path));
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a line that is not whole JSON parses to a discarded value. That is
        // no object, so the line is skipped and the test goes on.
        json record = json::parse(line, nullptr, false);
        if (record.is_object()) out.push_back(std::move(record));
    }
    return out;
}

// Returns the wanted calls in the order of the records, not of the names, each as "call key value"
// joined by single spaces. An absent field becomes an empty string but keeps its space, so a call
// without a key shows two spaces in a row.
std::vector<std::string> Calls(const std::vector<json>& records,
                               const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& r : records) {
        const std::string call = r.value("call", "");
        for (const auto& n : names)
            if (call == n)
                out.push_back(call + " " + r.value("key", "") + " " + r.value("value", ""));
    }
    return out;
}

class AnalyticsProvidersEndToEndTest : public ::testing::Test {
protected:
    // The temporary directories are members and so exist before this body runs. gtest builds a new
    // fixture for each test, so every test edits its own copy of the content and starts with its
    // own data directory.
    AnalyticsProvidersEndToEndTest() {
        const fs::path resources = fs::path(content.path()) / "resources";
        fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources,
                 fs::copy_options::recursive);
        const fs::path settingsPath =
            resources / "ZMSettings" / "AnalyticsSettings_android_worldwide.json";
        json settings = json::parse(ReadText(settingsPath));
        settings["useFirebaseAnalytics"] = true;
        // Both keys or neither: one alone is a settings fault the start-up check flags.
        settings["gameAnalyticsGameKey"] = "e2e-game-key";
        settings["gameAnalyticsSecretKey"] = "e2e-secret-key";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before any run can read it.
        std::ofstream(settingsPath) << settings.dump(2);
    }

    // Plays one match and returns the whole log. The checks are EXPECTs because gtest's ASSERT
    // macros return without a value and cannot stand in a function that returns a string.
    std::string PlayLeagueMatch() {
        AppRun run(BOWLING_APP_PATH,
                   {"--headless", "--autoplay", "--fast", "--frames", std::to_string(60 * 60 * 12),
                    "--data-dir", data.path(), "--content", content.path()},
                   logs.path() + "/run.log");
        EXPECT_TRUE(run.started());
        // A match and its end screen take some four minutes of game time; the cap ends a
        // stuck run.
        run.WaitFor(
            [](const std::string& log) {
                return Follow(log, LeagueMatch()).reached == LeagueMatch().size();
            },
            std::chrono::seconds(600));
        // Stopping comes before the log is read, so the log and the record files include what the
        // shutdown writes. Stop gives -1 for a forced end, so 0 also shows that the app closed by
        // itself.
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
        const std::string log = run.Log();
        // The result of WaitFor is not kept; following the steps again in the final log is what
        // fails a run that timed out or ended early.
        EXPECT_EQ(Follow(log, LeagueMatch()).reached, LeagueMatch().size())
            << Report(log, LeagueMatch());
        EXPECT_NE(log.find("SDK init finished: "), std::string::npos) << log;
        // Both destinations the settings name were built.
        EXPECT_EQ(log.find("Analytics providers named by the settings were not built"),
                  std::string::npos)
            << log;
        return log;
    }

    std::vector<json> GameAnalyticsRecords() const {
        return RecordLines(fs::path(data.path()) / "gameanalytics-standin.jsonl");
    }
    std::vector<json> FirebaseRecords() const {
        return RecordLines(fs::path(data.path()) / "firebase-standin.jsonl");
    }

    Engine::Testing::TempDir content;
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
};

TEST_F(AnalyticsProvidersEndToEndTest, WithoutAnalyticsConsentNeitherDestinationGetsACall) {
    ASSERT_TRUE(SaveCompletedGames(data.path(), 1));  // straight into a league match
    PlayLeagueMatch();
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(GameAnalyticsRecords().empty()) << GameAnalyticsRecords().front().dump();
    // Only these three calls count here; other Firebase records may be in the file.
    const auto firebase = Calls(
        FirebaseRecords(), {"LogEvent", "SetAnalyticsCollectionEnabled", "GetAnalyticsInstanceId"});
    EXPECT_TRUE(firebase.empty()) << firebase.front();
}

TEST_F(AnalyticsProvidersEndToEndTest, WithStoredConsentBothDestinationsGetTheMatch) {
    ASSERT_TRUE(SaveCompletedGames(data.path(), 1));
    {
        // The scope closes this store before the app starts on the same directory.
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("Zantry.Moxel.Privacy.IsOverSixteen", 1);
        prefs.SetInt("Zantry.Moxel.Privacy.AdsConsent", 1);
        prefs.SetInt("Zantry.Moxel.Privacy.AnalyticsConsent", 1);
        ASSERT_TRUE(prefs.Save());
    }
    const std::string log = PlayLeagueMatch();
    ASSERT_NE(log.find("AnalyticsConsentGranted=True"), std::string::npos) << log;

    const auto ga = Calls(GameAnalyticsRecords(), {"Initialize", "NewProgressionEvent"});
    ASSERT_GE(ga.size(), 3u) << log;
    EXPECT_EQ(ga[0].rfind("Initialize", 0), 0u) << ga[0];
    // The key is empty and the value starts with the status: "NewProgressionEvent" + " " + "" + "
    // " + "1 ..." gives the two spaces. Status 1 is the start; 2 and 3 below are complete and
    // fail.
    EXPECT_EQ(ga[1].rfind("NewProgressionEvent  1 ", 0), 0u) << ga[1];
    bool finished = false;
    for (const auto& c : ga)
        finished = finished || c.rfind("NewProgressionEvent  2 ", 0) == 0 ||
                   c.rfind("NewProgressionEvent  3 ", 0) == 0;
    EXPECT_TRUE(finished) << "a Complete or Fail after the Start";

    std::vector<std::string> events;
    for (const auto& r : FirebaseRecords())
        if (r.value("call", "") == "LogEvent") events.push_back(r.value("key", ""));
    // Gives the index of the first event of that name, or events.size() when there is none. With
    // level_start, other, level_end the results are 0 and 2, and an absent name gives 3, so both
    // names are checked for presence before their order is compared.
    auto at = [&events](const std::string& name) {
        return std::find(events.begin(), events.end(), name) - events.begin();
    };
    ASSERT_LT(at("level_start"), static_cast<long>(events.size())) << log;
    ASSERT_LT(at("level_end"), static_cast<long>(events.size())) << log;
    EXPECT_LT(at("level_start"), at("level_end"));
}

}  // namespace
}  // namespace E2E
