#pragma once

#include "engine/core/Templates.h"
#include "sdk/startup/settings/IDebuggerModule.h"

namespace Zantry::Moxel::Debugger {

// The debugger's entry in the SDK's debugger slot: opening goes through the access gate.
class DebuggerModule final : public IDebuggerModule {
public:
    // Load-time registration (before the first scene): fills the SDK's debugger slot.
    static void Register();

    void TryOpen() override;
    void TryClose() override;
    void InitializePerformanceDisplay(const Engine::Template& performanceDisplay) override;
    void AttachAccessButton(const Engine::Template& accessButton) override;
    void DetachAccessButton() override;
    // Reads the stored debug selection the client starts with.
    void OnZantryOrvelStarting() override;

    const Engine::Template& AccessButtonTemplate() const { return accessButtonTemplate_; }

    // The access button's create and dispose handlers.
    void CreateAccessButton();
    void DisposeAccessButton();

private:
    Engine::Template accessButtonTemplate_;
    bool subscribed_ = false;
};

// Registers the debugger's load-time hook with the engine. The app calls it once, before
// the player boots.
void RegisterDebuggerHooks();

}  // namespace Zantry::Moxel::Debugger
