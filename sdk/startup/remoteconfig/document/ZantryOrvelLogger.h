#pragma once

#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The remote-configuration client's log category "Main", created once on first use.
class ZantryOrvelLogger {
public:
    static Core::Diagnostics::LogContext& Context();
    static Core::Diagnostics::LogCategory& Main();
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
