/*
 * Turns captured analytics events into a JSON document, saves it and offers to share it. RunExport
 * drives the whole path: it builds the text, writes it, then shows a popup whose confirm button
 * passes the saved location to the share call. Saving tries the Android plugin first and falls
 * back to a file in the app's own data directory, so the location may be either a content address
 * or a path. Failures while building or saving are thrown up to RunExport, which logs them and
 * shows a popup.
 */
#include "sdk/debugger/pages/QelEventExport.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/Guid.h"
#include "engine/storage/Record.h"
#include "engine/sys/Directory.h"
#include "engine/sys/File.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/debugger/framework/Debugger.h"

namespace Zantry::Moxel::Debugger {

namespace {
using Json = nlohmann::ordered_json;
using ::Zantry::Moxel::Internal::Analytics::AnalyticsDictionary;
using ::Zantry::Moxel::Internal::Analytics::AnalyticsValue;

// Goes through a one-entry dictionary because that type can write itself as JSON; the text is
// parsed back and the entry taken out, which keeps the value's JSON type.
Json ToJson(const AnalyticsValue& value) {
    AnalyticsDictionary holder;
    holder.Set("v", value);
    return Json::parse(holder.ToJson())["v"];
}

// A text is read as an object, else as any JSON value; anything unreadable is {}.
Json ObjectParameter(const AnalyticsDictionary& params, const char* key) {
    const AnalyticsValue* value = params.Find(key);
    if (!value) return Json::object();
    if (const auto* map = value->Get<AnalyticsDictionary>()) return Json::parse(map->ToJson());
    if (const auto* text = value->Get<std::string>()) {
        // Also true for an empty text, so blank parameters become {} without reaching the parser.
        if (std::all_of(text->begin(), text->end(),
                        [](unsigned char c) { return std::isspace(c) != 0; }))
            return Json::object();
        // The last argument turns exceptions off, so bad text gives a discarded value. For
        // example, "[1,2]" stays an array while "abc" becomes {}.
        Json parsed = Json::parse(*text, nullptr, false);
        return parsed.is_discarded() ? Json::object() : parsed;
    }
    return Json::object();
}

Json NullWhenEmpty(const std::string& text) {
    return text.empty() ? Json(nullptr) : Json(text);
}
}  // namespace

// These tokens go into the document and use underscores, while FileNameSlug uses hyphens for the
// file name. A new mode needs an entry in both, or it is written as "unknown" here and as "all"
// there.
std::string QelEventExportModes::JsonExportModeToken(QelEventExportMode mode) {
    switch (mode) {
        case QelEventExportMode::All: return "all";
        case QelEventExportMode::FilterByEventName: return "filter_by_event_name";
        case QelEventExportMode::ManualSelection: return "manual_selection";
    }
    return "unknown";
}

std::string QelEventExportModes::FileNameSlug(QelEventExportMode mode) {
    switch (mode) {
        case QelEventExportMode::FilterByEventName: return "filter-by-event-name";
        case QelEventExportMode::ManualSelection: return "manual-selection";
        default: return "all";
    }
}

QelEventExportMetadata QelEventExportMetadata::All() {
    return {QelEventExportMode::All, {}};
}

QelEventExportMetadata QelEventExportMetadata::ManualSelection() {
    return {QelEventExportMode::ManualSelection, {}};
}

QelEventExportMetadata QelEventExportMetadata::FilterByEventNames(
    const std::vector<std::string>& names) {
    // The set removes duplicates and sorts, so the output does not depend on selection order: "b",
    // "a", "", "b" gives "a", "b".
    std::set<std::string> distinct;
    for (const auto& name : names)
        if (!name.empty()) distinct.insert(name);
    return {QelEventExportMode::FilterByEventName, {distinct.begin(), distinct.end()}};
}

std::string QelEventJsonExporter::BuildExportJson(const std::vector<DebugAnalyticsLog>& logs,
                                                  const QelEventExportMetadata& metadata) {
    // Sorting pointers leaves the caller's list in its order and avoids copying events. They stay
    // valid because logs outlives this call.
    std::vector<const DebugAnalyticsLog*> ordered;
    for (const auto& log : logs) ordered.push_back(&log);
    // Oldest first, with equal timestamps ordered by EventId; events equal in both keep their
    // input order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        if (a->Timestamp != b->Timestamp) return a->Timestamp < b->Timestamp;
        return a->EventId < b->EventId;
    });
    Json document = Json::object();
    document["exported_at_utc"] = Engine::DateTime::UtcNow().ToString("o");
    document["exported_event_count"] = ordered.size();
    document["export_mode"] = QelEventExportModes::JsonExportModeToken(metadata.Mode);
    // The key is present only in this mode, so a reader must not expect it in the others.
    if (metadata.Mode == QelEventExportMode::FilterByEventName)
        document["included_event_types"] = metadata.IncludedEventNames;
    Json events = Json::array();
    for (const DebugAnalyticsLog* log : ordered) {
        Json headers = Json::object();
        for (const auto& entry : log->Parameters) {
            // These two become siblings of the headers below, so they are left out here to avoid
            // appearing twice.
            if (entry.key == "context" || entry.key == "data") continue;
            headers[entry.key] = ToJson(entry.value);
        }
        // Set after the parameters, so it replaces a parameter that has the same key. An empty
        // error or additional information is written as null, not as "".
        headers["_debugger"] = Json{
            {"wrapper_name", log->WrapperName},
            {"event_name", log->EventName},
            {"state", Engine::EnumToString(log->StateEnum)},
            {"session_id", log->SessionId},
            {"timestamp_local", log->Timestamp.ToString("o")},
            {"error", NullWhenEmpty(log->Error)},
            {"additional_information", NullWhenEmpty(log->AdditionalInformation)},
        };
        Json event = Json::object();
        event["headers"] = std::move(headers);
        event["context"] = ObjectParameter(log->Parameters, "context");
        event["data"] = ObjectParameter(log->Parameters, "data");
        events.push_back(std::move(event));
    }
    document["events"] = std::move(events);
    // Indents by two spaces. The library throws here if a string is not valid UTF-8, and RunExport
    // reports that as a failed export.
    return document.dump(2);
}

// Only builds the path; WriteExportJson creates the directory before using it.
std::string QelEventExportFileWriter::ExportDirectory() {
    return (std::filesystem::path(Engine::Application::persistentDataPath()) / "ZantryMoxel" /
            "exports")
        .string();
}

// The UTC stamp stops at minutes, so two exports of one mode within a minute get the same name;
// WriteExportJson resolves that. With no identifier the name starts
// "unknown-bundle-event-export-".
std::string QelEventExportFileWriter::FileName(QelEventExportMetadata metadata) {
    std::string bundle = Engine::Application::identifier();
    if (bundle.empty()) bundle = "unknown-bundle";
    return bundle + "-event-export-" + QelEventExportModes::FileNameSlug(metadata.Mode) + "-" +
           Engine::DateTime::UtcNow().ToString("yyyyMMdd-HHmm") + ".json";
}

std::string QelEventExportFileWriter::WriteExportJson(const std::string& json,
                                                      const QelEventExportMetadata& metadata) {
    if (json.empty()) throw std::invalid_argument("Export content is empty.");
    const std::string directory = ExportDirectory();
    Engine::Directory::CreateDirectory(directory);
    const std::filesystem::path name = FileName(metadata);
    // Only the last dot splits the name, so dots inside the bundle identifier stay in the stem and
    // a suffix lands just before ".json".
    const std::string stem = name.stem().string(), extension = name.extension().string();
    auto at = [&](const std::string& file) { return (std::filesystem::path(directory) / file).string(); };
    std::string fileName = name.string();
    // Tries the plain name, then "-1", "-2" and so on up to "-999", stopping at the first free
    // one.
    for (int i = 1; i <= 999 && Engine::File::Exists(at(fileName)); ++i)
        fileName = stem + "-" + std::to_string(i) + extension;
    // The loop can end with "-999" set but not yet checked, so the name is tested once more before
    // a GUID takes the place of the number.
    if (Engine::File::Exists(at(fileName)))
        fileName = stem + "-" + Engine::Guid::NewGuid().ToString("N") + extension;
    // A non-empty location from the plugin ends the export. An empty one, or an exception, leads
    // on to the file below, so a plugin failure alone does not fail the export.
    try {
        auto location = Engine::Android::AndroidJavaClass(PluginClass)
                            .CallStatic<std::string>("saveJsonToMediaStoreDownloads", json, fileName);
        if (!location.empty()) return location;
    } catch (const std::exception& e) {
        Core::ZantryMoxelLogger::Debugger().Error(std::string("Export to Downloads failed: ") +
                                                  e.what());
    }
    // Written beside and renamed over, so a file of the final name is never lost first.
    const std::string path = at(fileName);
    Engine::File::ReplaceAtomically(path, std::string_view(json));
    return path;
}

// Handles its own errors because it runs from the popup's confirm callback, outside the try block
// in RunExport.
void QelEventExportShareNative::ShareFile(const std::string& path, const std::string& mimeType) {
    if (path.empty()) return;
    try {
        Engine::Android::AndroidJavaClass(QelEventExportFileWriter::PluginClass)
            .CallStatic<void>("shareFile", path, mimeType.empty() ? std::string("application/json") : mimeType);
    } catch (const std::exception& e) {
        Core::ZantryMoxelLogger::Debugger().ErrorTag("QelEventExportShareNative", e.what());
        Debugger::DisplayPopup("Share failed", e.what());
    }
}

std::string QelEventExportRunner::SavedMessage(const std::string& location) {
    // Eight characters is the length of "content:". A shorter location is taken whole and does not
    // match, so it is shown as a path. Lowering the case lets "Content:" match too.
    std::string head = location.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string message =
        head.rfind("content:", 0) == 0
            ? "Saved to Downloads \xE2\x86\x92 ZantryMoxel. Open the Files app (or Downloads) to "
              "view the JSON. You can also Share a copy."
            : "Saved JSON to:\n" + location;
    return message + "\n\nShare this file?";
}

void QelEventExportRunner::RunExport(const std::vector<DebugAnalyticsLog>& logs,
                                     const QelEventExportMetadata& metadata) {
    if (logs.empty()) {
        Debugger::DisplayPopup("No events to export.");
        return;
    }
    // Building and writing share one try block, so either failure ends in the same popup and the
    // share offer appears only after a successful save.
    try {
        const std::string location = QelEventExportFileWriter::WriteExportJson(
            QelEventJsonExporter::BuildExportJson(logs, metadata), metadata);
        DebuggerPopupConfig popup;
        popup.title = "QEL export";
        popup.message = SavedMessage(location);
        popup.cancelText = "Close";
        popup.confirmText = "Share";
        // Captures location by value, since the callback can run after this function has returned.
        popup.confirmCallback = [location] {
            QelEventExportShareNative::ShareFile(location, "application/json");
        };
        Debugger::DisplayPopup(popup);
    } catch (const std::exception& e) {
        ::Zantry::Moxel::Internal::Analytics::AnalyticsLogger::Main().ErrorTag(
            "QelEventExportRunner", e.what());
        Debugger::DisplayPopup("Export failed", e.what());
    }
}

}  // namespace Zantry::Moxel::Debugger
