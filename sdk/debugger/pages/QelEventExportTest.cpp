// The export document, the file's name and place, and the export plug-in's two calls.
#include "sdk/debugger/pages/QelEventExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/android/AndroidTestScope.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Application.h"
#include "engine/sys/File.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "vendor/android-plugins/QelEventExportSharePlugin.h"

namespace {

using namespace Zantry::Moxel::Debugger;
using Json = nlohmann::json;
using Vendor::AndroidPlugins::QelEventExportSharePlugin;
using Zantry::Moxel::Internal::Analytics::AnalyticsDictionary;
using State = Zantry::Moxel::Internal::Analytics::DebugAnalyticsStateEnum;

// Builds a sent event whose varying parts are the id, the second, the parameters and the name,
// since sorting and parsing depend on these.
DebugAnalyticsLog Log(const std::string& id, int second, AnalyticsDictionary params = {},
                      const std::string& name = "game_start") {
    DebugAnalyticsLog log;
    log.EventId = id;
    log.WrapperName = "ZantryAnalytics";
    log.EventName = name;
    log.SessionId = "session-1";
    log.StateEnum = State::Sent;
    log.Parameters = std::move(params);
    // All logs share one minute and differ only in the second, so equal seconds force the tie on
    // the id.
    log.Timestamp = Engine::DateTime(2024, 3, 14, 10, 0, second, 0, Engine::DateTimeKind::Local);
    return log;
}

class QelEventExportTest : public ::testing::Test {
protected:
    QelEventExportTest() {
        // The bundle id becomes the start of each export's file name, so the name checks below
        // rely on this identity.
        Engine::Application::SetIdentity("io.zantry.bowling", "1.0", "Bowling", "Zantry");
        QelEventExportSharePlugin::Reset();
        // No plug-in unless a test registers it.
        Engine::Android::JavaRuntime::UnregisterClass(QelEventExportSharePlugin::ClassName);
    }
    // The body runs before the members are destroyed, so the plug-in is reset and removed while
    // the Android scope still exists.
    ~QelEventExportTest() override {
        QelEventExportSharePlugin::Reset();
        Engine::Android::JavaRuntime::UnregisterClass(QelEventExportSharePlugin::ClassName);
    }
    static std::vector<std::string> ExportFiles() {
        std::vector<std::string> names;
        // The folder may not exist until something has been exported, and iterating a missing
        // folder would throw.
        if (!std::filesystem::exists(QelEventExportFileWriter::ExportDirectory())) return names;
        for (const auto& e :
             std::filesystem::directory_iterator(QelEventExportFileWriter::ExportDirectory()))
            names.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted to give a stable list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Declared before the environment, so it is built first and destroyed last.
    Engine::Android::AndroidTestScope android;
    Zantry::Moxel::Core::Testing::SdkCoreTestEnvironment env;
};

TEST_F(QelEventExportTest, TheDocumentKeepsItsShapeOrderAndReadsContextAndData) {
    // A nested dictionary, to check that data given as an object is exported as it is, next to
    // data given as JSON text.
    AnalyticsDictionary inner{{"level", 3}};
    // The logs are out of order on purpose. The expected order is the empty id at second 5, then
    // "b" at second 5, then "a" at second 9.
    const std::vector<DebugAnalyticsLog> logs = {
        Log("b", 5, {{"event_name", "game_start"}, {"context", R"({"os":"android"})"},
                     {"data", "not json at all"}}),
        Log("", 5, {{"data", inner}}),
        Log("a", 9, {{"context", "   "}, {"data", "[1,2]"}}, "game_end"),
    };
    const Json doc = Json::parse(QelEventJsonExporter::BuildExportJson(
        logs, QelEventExportMetadata::FilterByEventNames({"game_start", "", "game_end", "game_start"})));
    // The writer's own key order is checked on the text below.
    EXPECT_EQ(doc["exported_event_count"], 3);
    EXPECT_EQ(doc["export_mode"], "filter_by_event_name");
    // Four names go in; the empty one and the repeated game_start drop out, and the two left are
    // sorted.
    EXPECT_EQ(doc["included_event_types"], Json::array({"game_end", "game_start"}));
    ASSERT_EQ(doc["events"].size(), 3u);
    // Time ascending, ties by id with the empty id first.
    EXPECT_EQ(doc["events"][0]["headers"]["_debugger"]["event_name"], "game_start");
    // This log has no event_name parameter, so the name appears only under _debugger and the
    // headers do not gain one.
    EXPECT_FALSE(doc["events"][0]["headers"].contains("event_name"));
    EXPECT_EQ(doc["events"][0]["data"], Json({{"level", 3}}));
    const Json& b = doc["events"][1];
    EXPECT_EQ(b["headers"]["event_name"], "game_start");
    // Context and data move out of the headers to the event's top level, so they must not be left
    // behind as duplicates.
    EXPECT_FALSE(b["headers"].contains("context"));
    EXPECT_FALSE(b["headers"].contains("data"));
    EXPECT_EQ(b["context"], Json({{"os", "android"}}));
    // Text that does not parse becomes an empty object instead of failing the whole export.
    EXPECT_EQ(b["data"], Json::object());
    const Json& debugger = b["headers"]["_debugger"];
    EXPECT_EQ(debugger["wrapper_name"], "ZantryAnalytics");
    EXPECT_EQ(debugger["state"], "Sent");
    EXPECT_EQ(debugger["session_id"], "session-1");
    // The expected text comes from the same timestamp, so the check holds in whatever time zone
    // the test runs.
    EXPECT_EQ(debugger["timestamp_local"], logs[0].Timestamp.ToString("o"));
    EXPECT_TRUE(debugger["error"].is_null());
    EXPECT_TRUE(debugger["additional_information"].is_null());
    // Blank context counts as none and gives an empty object, while the data beside it shows that
    // a JSON array is accepted too.
    EXPECT_EQ(doc["events"][2]["context"], Json::object());
    EXPECT_EQ(doc["events"][2]["data"], Json::array({1, 2}));

    // Parsing into Json loses the written key order, so order and indentation are checked on the
    // raw text.
    const std::string text = QelEventJsonExporter::BuildExportJson(logs, QelEventExportMetadata::All());
    EXPECT_LT(text.find("\"exported_at_utc\""), text.find("\"exported_event_count\""));
    EXPECT_LT(text.find("\"export_mode\""), text.find("\"events\""));
    // In the All mode the name list is left out altogether, not written as an empty array.
    EXPECT_EQ(text.find("included_event_types"), std::string::npos);
    EXPECT_NE(text.find("\n  \"events\""), std::string::npos);  // indented
    EXPECT_EQ(Json::parse(QelEventJsonExporter::BuildExportJson(logs, QelEventExportMetadata::ManualSelection()))
                  ["export_mode"],
              "manual_selection");
}

TEST_F(QelEventExportTest, ModeTokensAndSlugs) {
    struct Case {
        QelEventExportMode mode;
        const char* token;
        const char* slug;
    };
    // The last row casts 7, which no enumerator has, to pin down the fallback of each spelling.
    for (const Case& c : std::vector<Case>{
             {QelEventExportMode::All, "all", "all"},
             {QelEventExportMode::FilterByEventName, "filter_by_event_name", "filter-by-event-name"},
             {QelEventExportMode::ManualSelection, "manual_selection", "manual-selection"},
             {static_cast<QelEventExportMode>(7), "unknown", "all"}}) {
        EXPECT_EQ(QelEventExportModes::JsonExportModeToken(c.mode), c.token);
        EXPECT_EQ(QelEventExportModes::FileNameSlug(c.mode), c.slug);
    }
}

TEST_F(QelEventExportTest, WithoutThePluginFilesGoToTheExportFolderWithASuffixOnAClash) {
    // Empty content is refused. The count of two files at the end of this block shows that the
    // refused call left nothing on disk.
    EXPECT_THROW(QelEventExportFileWriter::WriteExportJson("", QelEventExportMetadata::All()),
                 std::invalid_argument);
    const auto meta = QelEventExportMetadata::ManualSelection();
    const std::string first = QelEventExportFileWriter::WriteExportJson("{\"n\":1}", meta);
    const std::string second = QelEventExportFileWriter::WriteExportJson("{\"n\":2}", meta);
    EXPECT_EQ(std::filesystem::path(first).parent_path(),
              std::filesystem::path(Engine::Application::persistentDataPath()) / "ZantryMoxel" /
                  "exports");
    const std::string name = std::filesystem::path(first).filename().string();
    const std::string stamp = Engine::DateTime::UtcNow().ToString("yyyyMMdd-HHmm");
    // The minute may turn between the two calls; then both names are plain.
    if (name == "io.zantry.bowling-event-export-manual-selection-" + stamp + ".json") {
        // The clash suffix goes before the extension and starts at 1, so the second file is still
        // a .json file.
        EXPECT_EQ(std::filesystem::path(second).filename().string(),
                  "io.zantry.bowling-event-export-manual-selection-" + stamp + "-1.json");
    }
    // Reading both files back proves that the second write did not replace the first.
    EXPECT_EQ(Engine::File::ReadAllText(first), "{\"n\":1}");
    EXPECT_EQ(Engine::File::ReadAllText(second), "{\"n\":2}");
    EXPECT_EQ(ExportFiles().size(), 2u);

    Engine::Application::SetIdentity("", "1.0", "Bowling", "Zantry");
    // Searching backwards from position 0 can match only at the start, so this is a prefix check
    // that ignores the time stamp.
    EXPECT_EQ(QelEventExportFileWriter::FileName(QelEventExportMetadata::All()).rfind(
                  "unknown-bundle-event-export-all-", 0),
              0u);
}

TEST_F(QelEventExportTest, ThePluginIsTriedFirstAndItsEmptyAnswerOrFailureFallsBackToTheFolder) {
    QelEventExportSharePlugin::Register();
    const auto meta = QelEventExportMetadata::All();
    const std::string location = QelEventExportFileWriter::WriteExportJson("{\"a\":1}", meta);
    // A content address shows that the plug-in's answer was returned, and the empty export folder
    // shows that no local copy was written as well.
    EXPECT_EQ(location.rfind("content://", 0), 0u);
    EXPECT_TRUE(ExportFiles().empty());
    const std::string name = QelEventExportFileWriter::FileName(meta);
    EXPECT_EQ(Engine::File::ReadAllText(
                  (std::filesystem::path(QelEventExportSharePlugin::DownloadsDirectory()) / name).string()),
              "{\"a\":1}");
    // The wording depends on the location: a content address is reported as Downloads, while a
    // file path is printed with the question whether to share it.
    EXPECT_NE(QelEventExportRunner::SavedMessage(location).find("Saved to Downloads"), std::string::npos);
    EXPECT_EQ(QelEventExportRunner::SavedMessage("/data/x.json"),
              "Saved JSON to:\n/data/x.json\n\nShare this file?");

    // A present but empty answer differs from no script at all, for which the plug-in returned a
    // content address above.
    QelEventExportSharePlugin::SetScript({.saveAnswer = std::string()});
    const std::string empty = QelEventExportFileWriter::WriteExportJson("{}", meta);
    EXPECT_EQ(std::filesystem::path(empty).parent_path().string(),
              QelEventExportFileWriter::ExportDirectory());
    // The exception must not reach the caller: the file still lands in the folder, and the failure
    // is logged once.
    QelEventExportSharePlugin::SetScript({.saveThrows = true});
    const std::string thrown = QelEventExportFileWriter::WriteExportJson("{}", meta);
    EXPECT_TRUE(std::filesystem::exists(thrown));
    EXPECT_EQ(env.engineLog->Count("MediaStore insert refused"), 1u);

    // Sharing: the type defaults to JSON; an empty path does nothing; a failure is logged.
    QelEventExportSharePlugin::SetScript({});
    QelEventExportShareNative::ShareFile("");
    QelEventExportShareNative::ShareFile(thrown);
    // Only one path arrived, so the call with the empty path stopped before reaching the plug-in.
    EXPECT_EQ(QelEventExportSharePlugin::SharedPaths(), std::vector<std::string>{thrown});
    EXPECT_EQ(env.engineLog->Count("(application/json)"), 1u);
    QelEventExportSharePlugin::SetScript({.shareThrows = true});
    // The call returns normally although the plug-in throws; the single log entry is the only
    // trace.
    QelEventExportShareNative::ShareFile(thrown);
    EXPECT_EQ(env.engineLog->Count("QelEventExportShareNative"), 1u);
}

}  // namespace
