// The debugger's log and event consoles in the built app: a run told to open the debugger
// builds both pages on the canvas beside the others, and the log capture joins the SDK's
// diagnostics service once the first scene stands, while a match is played. A tester's taps
// then go through both consoles and export the events to the export plug-in's Downloads.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/sys/File.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;

TEST(DebuggerLogEventEndToEndTest, OpeningTheDebuggerBuildsTheConsolesAndCapturesTheLog) {
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    std::vector<std::string> args = AutoplayArguments(data.path(), 600);
    args.push_back("--open-debugger");
    AppRun run(BOWLING_APP_PATH, args, logs.path() + "/bowling.log");
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started()) << BOWLING_APP_PATH;
    run.WaitFor([](const std::string&) { return false; }, std::chrono::seconds(180));
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
    const std::string log = run.Log();

    ASSERT_NE(log.find("Opening the debugger through the SDK host"), std::string::npos) << log;
    EXPECT_EQ(CountIn(log, "A debugger prefab is null."), 0u) << "every page template is there";
    EXPECT_EQ(CountIn(log, "Cannot initialize LogsTracker properly"), 0u)
        << "the capture found the diagnostics service";
    EXPECT_EQ(CountIn(log, "WidgetBank asset not found"), 0u);
    // The console's type filter is untouched, so nothing of it is saved yet.
    Engine::PrefsStore prefs(data.path());
    EXPECT_FALSE(prefs.HasKey("Zantry_DebuggerLogTypes"));
    EXPECT_EQ(prefs.GetInt("trustedUser", 0), 1);
}

// A tester's road through both consoles, tapped in the built app: the log console's warning
// switch, then the event console's export of every event and its share.
TEST(DebuggerLogEventEndToEndTest, ATesterSwitchesWarningsOffAndExportsTheRecordedEvents) {
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        // The event record keeps the SDK's events from the start.
        prefs.SetInt("qel_debugger_recording_startup", 1);
        prefs.SetString("Autoplay_Taps",
                        "label:Log Console|LogConsoleDebugScreen(Clone)/Warning|label:<|"
                        "label:Event Console|label:Export|label:Export All Events|label:Share");
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<std::string> args = AutoplayArguments(data.path(), 60 * 60 * 3);
    args.push_back("--open-debugger");
    AppRun run(BOWLING_APP_PATH, args, logs.path() + "/bowling.log");
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started()) << BOWLING_APP_PATH;
    const bool shared = run.WaitFor(
        [](const std::string& l) {
            return l.find("ZantryMoxelQelEventExportShare: share ") != std::string::npos;
        },
        std::chrono::seconds(240));
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
    const std::string log = run.Log();
    EXPECT_TRUE(shared) << log;
    EXPECT_EQ(CountIn(log, "[Autoplay] tap target never pressable"), 0u) << log;
    for (const char* page : {"LogConsoleDebugScreen(Clone)/Warning", "label:Export All Events"})
        EXPECT_EQ(CountIn(log, std::string("never pressable: ") + page), 0u) << page;
    EXPECT_EQ(CountIn(log, "Export failed"), 0u);

    // The warning switch is saved at once: exceptions and errors stay.
    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("Zantry_DebuggerLogTypes", -1), 3);

    // The stand-in plug-in saved the export to its Downloads folder and shared that copy.
    std::vector<fs::path> files;
    for (const fs::path& dir : {fs::path(data.path()) / "Downloads" / "ZantryMoxel",
                                fs::path(data.path()) / "ZantryMoxel" / "exports"}) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec)) files.push_back(e.path());
    }
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    // "<bundle>-event-export-all-yyyyMMdd-HHmm.json"
    const std::string mark = "-event-export-all-";
    const size_t at = name.find(mark);
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_GT(at, 0u) << "a bundle id first";
    const std::string stamp = name.substr(at + mark.size());
    EXPECT_EQ(stamp.size(), std::string("yyyyMMdd-HHmm.json").size()) << name;
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), 8u) << name;
    EXPECT_EQ(stamp.substr(8, 1) + stamp.substr(13), "-.json") << name;
    EXPECT_NE(log.find("ZantryMoxelQelEventExportShare: share content://"), std::string::npos);
    EXPECT_NE(log.find(name + " (application/json)"), std::string::npos);

    const auto doc =
        nlohmann::json::parse(Engine::File::ReadAllText(files[0].string()), nullptr, false);
    ASSERT_TRUE(doc.is_object()) << name;
    EXPECT_EQ(doc["export_mode"], "all");
    EXPECT_FALSE(doc.contains("included_event_types"));
    ASSERT_TRUE(doc["events"].is_array());
    ASSERT_GT(doc["events"].size(), 0u);
    EXPECT_EQ(doc["exported_event_count"], doc["events"].size());
    std::string previous;
    bool opened = false;
    for (const auto& e : doc["events"]) {
        const auto& debugger = e["headers"]["_debugger"];
        EXPECT_EQ(debugger["wrapper_name"], "ZantryAnalytics");
        EXPECT_TRUE(e["context"].is_object());
        EXPECT_TRUE(e["data"].is_object());
        const std::string at = debugger["timestamp_local"];
        EXPECT_LE(previous, at) << "in time order";
        previous = at;
        opened |= debugger["event_name"] == "open_zm_debugger";
    }
    EXPECT_TRUE(opened) << "the opening of the debugger is among the events";
}

}  // namespace
}  // namespace E2E
