#pragma once

namespace Zantry::Moxel::Internal::Ads::Nefta::Debugger {

// Build-time switches of the Nefta debugger page.
struct NeftaDebuggerFlags {
    static constexpr bool IsDebuggerEnabled = false;
    static constexpr bool DefaultLoggingEnabled = false;
};

}  // namespace Zantry::Moxel::Internal::Ads::Nefta::Debugger
