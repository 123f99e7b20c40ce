#pragma once

#include <memory>

#include "engine/core/Templates.h"
#include "sdk/startup/settings/IDebuggerModule.h"

namespace Zantry::Moxel {

// The debugger's slot: at most one module, filled by the module itself at load time. The
// SDK calls the debugger only through the forwarders, which do nothing while the slot is
// empty. Main thread.
class DebuggerModuleLocator {
public:
    static bool IsRegistered();
    static bool TryGet(std::shared_ptr<IDebuggerModule>& module);
    // A null module is ignored with a warning; a different module replaces the registered
    // one with a warning; the same module again changes nothing.
    static void Register(std::shared_ptr<IDebuggerModule> module);
    static void Clear();

    static void TryOpen();
    static void TryClose();
    static void InitializePerformanceDisplay(const Engine::Template& performanceDisplay);
    static void AttachAccessButton(const Engine::Template& accessButton);
    static void DetachAccessButton();
    static void OnZantryOrvelStarting();
};

}  // namespace Zantry::Moxel
