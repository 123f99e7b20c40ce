#pragma once

#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Identity {

// The identity package's categories: "Auth" for sign-in and local data, "StickyId" for the
// device ids.
class IdentityLogger {
public:
    static Moxel::Core::Diagnostics::LogContext& Context();
    static Moxel::Core::Diagnostics::LogCategory& Auth();
    static Moxel::Core::Diagnostics::LogCategory& StickyId();
};

}  // namespace Zantry::Identity
