/*
 * Turns recorded analytics events into a JSON document, writes it to a named file and offers that
 * file for sharing. The metadata value carries the chosen mode and event names; the exporter reads
 * it for the document and the writer reads it for the file name, so pass the same one to both. The
 * location the writer returns is what the saved message shows.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/analytics/hub/DebugAnalyticsLog.h"

namespace Zantry::Moxel::Debugger {

using ::Zantry::Moxel::Internal::Analytics::DebugAnalyticsLog;

enum class QelEventExportMode { All = 0, FilterByEventName = 1, ManualSelection = 2 };

// The two spellings differ on purpose: underscores in the document, hyphens in file names. A value
// outside the enumeration gives the token "unknown" but the slug "all".
struct QelEventExportModes {
    static std::string JsonExportModeToken(QelEventExportMode mode);
    static std::string FileNameSlug(QelEventExportMode mode);
};

struct QelEventExportMetadata {
    QelEventExportMode Mode = QelEventExportMode::All;
    std::vector<std::string> IncludedEventNames;

    static QelEventExportMetadata All();
    static QelEventExportMetadata ManualSelection();
    // Without empty names, distinct and sorted.
    static QelEventExportMetadata FilterByEventNames(const std::vector<std::string>& names);
};

class QelEventJsonExporter {
public:
    static std::string BuildExportJson(const std::vector<DebugAnalyticsLog>& logs,
                                       const QelEventExportMetadata& metadata);
};

class QelEventExportFileWriter {
public:
    static constexpr const char* PluginClass =
        "io.zantry.moxel.debugexport.ZantryMoxelQelEventExportShare";
    // <persistent data>/ZantryMoxel/exports
    static std::string ExportDirectory();
    // The plug-in's location when it saved to Downloads, else the local file written.
    static std::string WriteExportJson(const std::string& json,
                                       const QelEventExportMetadata& metadata);
    // "<bundle>-event-export-<slug>-yyyyMMdd-HHmm.json" (UTC).
    static std::string FileName(QelEventExportMetadata metadata);
    static void CleanupExportCacheAfterReturningToEventConsole() {}
};

class QelEventExportShareNative {
public:
    static bool IsSharingSupported() { return true; }
    // An empty path does nothing, and an empty type is sent as application/json. A failure in the
    // plug-in is logged, not thrown.
    static void ShareFile(const std::string& path, const std::string& mimeType = "");
};

class QelEventExportRunner {
public:
    static void RunExport(const std::vector<DebugAnalyticsLog>& logs,
                          const QelEventExportMetadata& metadata);
    static std::string SavedMessage(const std::string& location);
};

}  // namespace Zantry::Moxel::Debugger
