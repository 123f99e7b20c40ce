#pragma once

#include "engine/core/Templates.h"

namespace Zantry::Moxel {

// What the SDK asks of the in-app debugger, an optional module that registers itself with
// DebuggerModuleLocator. The SDK relies on no effect of these calls.
class IDebuggerModule {
public:
    virtual ~IDebuggerModule() = default;
    virtual void TryOpen() = 0;
    virtual void TryClose() = 0;
    virtual void InitializePerformanceDisplay(const Engine::Template& performanceDisplay) = 0;
    virtual void AttachAccessButton(const Engine::Template& accessButton) = 0;
    virtual void DetachAccessButton() = 0;
    virtual void OnZantryOrvelStarting() = 0;
};

}  // namespace Zantry::Moxel
