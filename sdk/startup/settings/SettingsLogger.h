#pragma once

#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel {

// The category of the SDK settings.
class SettingsLogger {
public:
    static Core::Diagnostics::LogContext& Context();
    static Core::Diagnostics::LogCategory& Main();
};

}  // namespace Zantry::Moxel
