#pragma once

#include "sdk/core/diagnostics/LogCategory.h"

namespace Zantry::Moxel::CrashReport {

// Crash reporting's handle on the analytics category "AnalyticsLogger.Main", where its
// lines belong. The analytics module owns that category, but it stands on crash reporting
// (it reports its failures here), so this module names the category instead of linking
// the analytics module: lines read the same and the log settings switch both by name.
class CrashReportLogger {
public:
    static Core::Diagnostics::LogCategory& Main();
};

}  // namespace Zantry::Moxel::CrashReport
