#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "sdk/core/utils/AppInfo.h"
#include "sdk/debugger/framework/DebuggerPopupConfig.h"

namespace Zantry::Moxel::Debugger {

class DebuggerCanvas;
class Screen;
using Core::Utils::AppUpdateStatus;

// What the access gate asks of the device and the build; tests replace the sources.
struct DebuggerAccessFacts {
    std::function<bool()> isTestApplication;
    std::function<bool()> useRemoteConfig;
    std::function<bool()> isDebugBuild;
    std::function<bool()> isAuthorized;
    std::function<bool()> isSandbox;
    std::function<bool()> hasNetwork;
    std::function<void(std::function<void(AppUpdateStatus)>)> getAppUpdateStatus;
    // The real sources of this process.
    static DebuggerAccessFacts Default();
};

// The static entry through which the debugger opens and pages show screens and popups.
class Debugger {
public:
    static bool IsAvailable();
    static DebuggerCanvas* GetOrCreateDebugger();
    static void TryOpen();
    static void TryClose();
    static void Show(Screen* screen);
    static void Toggle(Screen* screen);
    static void Previous();
    static void DisplayPopup(const std::string& message);
    static void DisplayPopup(const std::string& title, const std::string& message);
    static void DisplayPopup(const DebuggerPopupConfig& config);
    static std::string GetDebuggerAuthorizationDescription();
    static void OnAppUpdateStatusReceived(AppUpdateStatus status);

    struct Internal {
        static void SetFacts(DebuggerAccessFacts facts);
        // Forgets the canvas and the last store answer (a new process, for tests).
        static void Reset();
        static AppUpdateStatus LastStatus();
    };

private:
    static void OpenDebugger();
};

}  // namespace Zantry::Moxel::Debugger
