/*
 * Converts crash reporter values to their names and back; parsing is case-sensitive.
 */
#include "sdk/startup/crash/CrashReporter.h"

namespace Zantry::Moxel::CrashReport {

std::string CrashReporterName(CrashReporter reporter) {
    switch (reporter) {
        case CrashReporter::None:
            return "None";
        case CrashReporter::Firebase:
            return "Firebase";
    }
    // Only a cast value gets here: 5 gives "5", which ParseCrashReporter does not turn back.
    return std::to_string(static_cast<int32_t>(reporter));
}

std::optional<CrashReporter> ParseCrashReporter(std::string_view name) {
    if (name == "None") return CrashReporter::None;
    if (name == "Firebase") return CrashReporter::Firebase;
    return std::nullopt;
}

}  // namespace Zantry::Moxel::CrashReport
