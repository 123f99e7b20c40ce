#pragma once

#include "sdk/core/diagnostics/LogCategory.h"

namespace Zantry::Moxel::Internal {

// The log settings' handle on the category "AnalyticsLogger.Main", which the analytics
// module owns: lines written here read the same as the module's own, and the category
// switches reach both by name.
class AnalyticsLoggerCategory {
public:
    static Core::Diagnostics::LogCategory& Main();
};

}  // namespace Zantry::Moxel::Internal
