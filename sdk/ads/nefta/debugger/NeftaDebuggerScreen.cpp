/*
 * Builds a debugger page that shows whether a Nefta wrapper is registered, displays the NUID for
 * copying and switches Nefta's logging. Register hands the debugger a factory for the page, and
 * SetupScreen fills it through BuildSections when the build-time flag is on. The page reaches
 * Nefta through NeftaService, so a missing wrapper appears as an empty or false result.
 */
#include "sdk/ads/nefta/debugger/NeftaDebuggerScreen.h"

#include <memory>
#include <optional>

#include "sdk/ads/nefta/NeftaService.h"
#include "sdk/ads/nefta/debugger/NeftaDebuggerFlags.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/utils/StringExtension.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerPopupConfig.h"
#include "sdk/debugger/framework/Screen.h"

namespace Zantry::Moxel::Internal::Ads::Nefta::Debugger {

using ::Zantry::Moxel::Debugger::DebugCustomUtility;
using ::Zantry::Moxel::Debugger::DebuggerPopupConfig;
using ::Zantry::Moxel::Debugger::Screen;

void NeftaDebuggerScreen::Register() {
    DebugCustomUtility::Register(TAG, [] { return std::make_shared<NeftaDebuggerScreen>(); });
}

bool NeftaDebuggerScreen::CanDisplay() {
    return NeftaDebuggerFlags::IsDebuggerEnabled;
}

void NeftaDebuggerScreen::SetupScreen(Screen& screen) {
    // While the flag is false this call is discarded, but as this is no template, BuildSections
    // must still compile.
    if constexpr (NeftaDebuggerFlags::IsDebuggerEnabled) BuildSections(screen);
}

void NeftaDebuggerScreen::BuildSections(Screen& screen) {
    screen.Label(SectionStatus);
    // Read when the sections are built; a wrapper registered later does not change the value
    // passed here.
    screen.Label(LabelNeftaInitialized, NeftaService::IsAvailable() ? ValueYes : ValueNo);
    screen.Label(SectionUser);
    screen.Button(ButtonShowNuid, [] { ShowNuid(); });
    screen.Label(SectionDebugSettings);
    // The result is ignored: without a wrapper it is false, yet the switch has been stored.
    screen.Toggle(ToggleEnableLogging, NeftaService::LoggingEnabled(),
                  [](bool value) { NeftaService::TrySetLoggingEnabled(value); });
}

void NeftaDebuggerScreen::ShowNuid() {
    const std::optional<std::string> nuid = NeftaService::TryGetNuid();
    DebuggerPopupConfig popup;
    popup.title = PopupNuidTitle;
    // No wrapper, a failing one and an empty NUID share one message.
    if (!nuid || nuid->empty()) {
        popup.message = PopupNuidUnavailableMessage;
        popup.confirmText = PopupConfirmOk;
        popup.showCancelButton = false;
        ::Zantry::Moxel::Debugger::Debugger::DisplayPopup(popup);
        return;
    }
    ::Zantry::Moxel::Core::ZantryMoxelLogger::Ads().InfoTag(TAG, "Nefta NUID: " + *nuid);
    popup.message = *nuid;
    popup.confirmText = PopupConfirmCopy;
    // Holds its own copy, since nuid is a local that ends with this function.
    popup.confirmCallback = [value = *nuid] {
        ::Zantry::Moxel::Core::Utils::StringExtension::CopyToClipboard(value);
    };
    popup.cancelText = PopupCancelClose;
    ::Zantry::Moxel::Debugger::Debugger::DisplayPopup(popup);
}

}  // namespace Zantry::Moxel::Internal::Ads::Nefta::Debugger
