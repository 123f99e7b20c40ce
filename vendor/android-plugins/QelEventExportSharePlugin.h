#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vendor::AndroidPlugins {

// io.zantry.moxel.debugexport.ZantryMoxelQelEventExportShare, the SDK's export helper:
// saveJsonToMediaStoreDownloads(json, fileName) stores the text under Downloads/ZantryMoxel
// and answers a "content://" location; shareFile(path, mimeType) opens the share sheet.
// Here Downloads is a folder under the persistent data folder and a share is a log line.
class QelEventExportSharePlugin {
public:
    static constexpr const char* ClassName =
        "io.zantry.moxel.debugexport.ZantryMoxelQelEventExportShare";

    static void Register();
    // <persistent data>/Downloads/ZantryMoxel
    static std::string DownloadsDirectory();

    // Tests: what the next calls do. An answer replaces the save's location (an empty one
    // means "not saved"); a throw makes the call raise a Java exception.
    struct Script {
        std::optional<std::string> saveAnswer;
        bool saveThrows = false;
        bool shareThrows = false;
    };
    static void SetScript(Script script);
    static std::vector<std::string> SharedPaths();
    static void Reset();
};

}  // namespace Vendor::AndroidPlugins
