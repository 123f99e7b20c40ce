#pragma once

#include <string>
#include <vector>

namespace Zantry::Moxel::Core::Diagnostics {

// How captured engine lines are filtered (a record of the SDK settings asset).
struct LogFilteringSettings {
    bool FilterEngineLogsWithVerbosity = false;
    bool Enable3rdPartyLogsFiltering = false;
    bool EnablePrefixLogFiltering = false;
    std::vector<std::string> LogFilteringPrefixes;

    // All switches off, no prefixes.
    static LogFilteringSettings CreateDefault() { return {}; }
};

}  // namespace Zantry::Moxel::Core::Diagnostics
