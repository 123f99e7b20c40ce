#pragma once

#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Privacy {

// The privacy module's category "PrivacyLogger.Main", on every channel.
class PrivacyLogger {
public:
    static Core::Diagnostics::LogContext& Context();
    static Core::Diagnostics::LogCategory& Main();
};

}  // namespace Zantry::Moxel::Privacy
