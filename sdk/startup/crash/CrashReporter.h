#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zantry::Moxel::CrashReport {

enum class CrashReporter : int32_t { None = 0, Firebase = 1 };

// "None", "Firebase"; the number for a value outside the enumeration.
std::string CrashReporterName(CrashReporter reporter);
// The reporter of that exact name; none for any other text.
std::optional<CrashReporter> ParseCrashReporter(std::string_view name);

}  // namespace Zantry::Moxel::CrashReport
