#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Guid.h"
#include "sdk/replay/core/PendingReplay.h"

namespace OstrimCore {

// "pending-replays.log": one tab-separated line per replay not yet completed, UTF-8, lines
// joined by LF. Rewritten whole at every change of a row, on the main thread.
class PendingReplayLog {
public:
    static constexpr const char* FileName = "pending-replays.log";
    static constexpr const char* FormatVersion = "1";

    // Rows in file order; unreadable lines are dropped, an unreadable file reads as empty.
    static std::vector<PendingReplay> Load(const std::string& directory);
    // Replaces the file at once (old or new content survives a crash, never none); no rows
    // deletes it. I/O and access errors end the call silently.
    static void Save(const std::string& directory, const std::vector<PendingReplay>& rows);
    static bool TryParse(std::string_view line, PendingReplay& row);
    static std::string Format(const PendingReplay& row);
    // "" for the empty GUID.
    static std::string GuidText(const Engine::Guid& id);
    // Tabs and line breaks become spaces.
    static std::string Clean(std::string_view value);

    static std::string PathIn(const std::string& directory);
};

}  // namespace OstrimCore
