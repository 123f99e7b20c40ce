#pragma once

#include <string>

#include "sdk/debugger/framework/CustomDebugger.h"

// The client's initialisation status and its two debug switches, stored for the next start
// and passed to the client at once.
class QuavSdkDebuggerScreen : public Zantry::Moxel::Debugger::CustomDebugger {
public:
    bool ReSetupScreenOnShown() override { return true; }
    std::string GetTitle() override { return "QUAV Debugger"; }
    int GetOrderIndex() override { return 0; }
    void SetupScreen(Zantry::Moxel::Debugger::Screen& screen) override;

private:
    bool _isTestAdsEnabled = false;
    bool _isDebugModeEnabled = false;
};

// The context-signals adapter: its status, settings, version, latest placement and signals.
class QuavContextSDKDebuggerScreen : public Zantry::Moxel::Debugger::CustomDebugger {
public:
    bool ReSetupScreenOnShown() override { return true; }
    std::string GetTitle() override { return "ContextSDK Debugger"; }
    int GetOrderIndex() override { return 0; }
    void SetupScreen(Zantry::Moxel::Debugger::Screen& screen) override;
};

namespace Zantry::Moxel::Internal::Ads {
// Adds both pages to the debugger's page registry (load time, before the debugger opens).
void RegisterQuavDebuggerPages();
}  // namespace Zantry::Moxel::Internal::Ads
