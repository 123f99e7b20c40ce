#pragma once

#include <string>

#include "sdk/debugger/framework/CustomDebugger.h"

namespace Zantry::Moxel::Internal::Ads::Nefta::Debugger {

// The debugger's Nefta page: whether the Nefta wrapper is ready, the Nefta user id, and
// Nefta's own logging. Everything goes through NeftaService. While the build-time switch
// is off the page is not listed and builds no widgets.
class NeftaDebuggerScreen final : public ::Zantry::Moxel::Debugger::CustomDebugger {
public:
    static constexpr const char* TAG = "NeftaDebuggerScreen";
    static constexpr const char* SectionStatus = "Status";
    static constexpr const char* SectionUser = "User";
    static constexpr const char* SectionDebugSettings = "Debug Settings";
    static constexpr const char* LabelNeftaInitialized = "Nefta Initialized";
    static constexpr const char* ValueYes = "Yes";
    static constexpr const char* ValueNo = "No";
    static constexpr const char* ButtonShowNuid = "Show NUID";
    static constexpr const char* ToggleEnableLogging = "Enable Nefta Logging";
    static constexpr const char* PopupNuidTitle = "Nefta NUID";
    static constexpr const char* PopupNuidUnavailableMessage =
        "NUID is unavailable.\n\nMake sure Nefta is enabled in the remote configuration and that "
        "the SDK has finished initializing.";
    static constexpr const char* PopupConfirmCopy = "Copy";
    static constexpr const char* PopupCancelClose = "Close";
    static constexpr const char* PopupConfirmOk = "Ok";

    // With the debugger's page registry, at load time.
    static void Register();

    bool ReSetupScreenOnShown() override { return true; }
    std::string GetTitle() override { return "Nefta"; }
    int GetOrderIndex() override { return 10; }
    void SetupScreen(::Zantry::Moxel::Debugger::Screen& screen) override;
    bool CanDisplay() override;

    // The "Show NUID" button's action.
    static void ShowNuid();

private:
    static void BuildSections(::Zantry::Moxel::Debugger::Screen& screen);
};

}  // namespace Zantry::Moxel::Internal::Ads::Nefta::Debugger
