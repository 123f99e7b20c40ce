/*
 * Builds two debugger pages and registers them. The first edits the stored switches and the
 * running client together; the second only displays the state of the context signals and copies
 * it. Labels hold the values read when SetupScreen ran, whereas button actions read theirs when
 * pressed.
 */
#include "sdk/ads/quav_debugger/QuavDebuggerScreens.h"

#include <memory>

#include "sdk/ads/quav/QuavContextSDK.h"
#include "sdk/ads/quav/QuavSdk.h"
#include "sdk/ads/quav/mediation/QuavPreferences.h"
#include "sdk/core/utils/StringExtension.h"

namespace {
using Zantry::Moxel::Core::Utils::StringExtension;
using Zantry::Moxel::Internal::Ads::QuavPreferences;
using Zantry::QUAV::QuavSdk;
using Zantry::QUAV::ContextSDK::QuavContextSDK;

const char* YesNo(bool value) {
    return value ? "Yes" : "No";
}
}  // namespace

void QuavSdkDebuggerScreen::SetupScreen(Zantry::Moxel::Debugger::Screen& screen) {
    // The toggles start from the stored values, which are not read back from the client.
    _isTestAdsEnabled = QuavPreferences::IsTestAdsEnabled();
    _isDebugModeEnabled = QuavPreferences::IsDebugModeEnabled();
    screen.Label("Status");
    screen.Label("QUAV Initialized", YesNo(QuavSdk::IsSdkInitialized()));
    screen.Label("Debug Settings");
    // The callback captures this, so the page object must outlive the toggle. It updates the
    // field, the stored value that Setup reads on the next start, and the running client.
    screen.Toggle("Enable Test Ads", _isTestAdsEnabled, [this](bool value) {
        _isTestAdsEnabled = value;
        QuavPreferences::SetIsTestAdsEnabled(value);
        QuavSdk::SetTestAdsEnabled(value);
    });
    screen.Toggle("Enable Debug Mode", _isDebugModeEnabled, [this](bool value) {
        _isDebugModeEnabled = value;
        QuavPreferences::SetIsDebugModeEnabled(value);
        QuavSdk::SetDebugModeEnabled(value);
    });
    screen.Button("Copy SDK Info", [] {
        // The clipboard is left alone when there is no snapshot.
        if (auto snapshot = QuavSdk::LogSdkStateSnapshot()) StringExtension::CopyToClipboard(*snapshot);
    });
}

void QuavContextSDKDebuggerScreen::SetupScreen(Zantry::Moxel::Debugger::Screen& screen) {
    screen.Label("Status");
    screen.Label("Initialized", YesNo(QuavContextSDK::IsSdkInitialized()));
    screen.Label("ZantryOrvel Settings");
    // The adapter keeps its configuration by value: defaults until the set-up hands one over.
    const auto config = QuavContextSDK::LoadedContextSDKConfig();
    screen.Label("Enabled", YesNo(config.enabled));
    screen.Label("Delay", std::to_string(config.delay) + " ms");
    screen.Label("Infos");
    screen.Label("SDK Version", QuavContextSDK::SDKVersion());
    screen.Label("Placement", QuavContextSDK::LatestPlacement().value_or("(none)"));
    screen.Label("Golden Signals", QuavContextSDK::LatestSignals().dump());
    // Fetches the signals again, so the copied text can be newer than the label above; it is also
    // indented by two spaces, unlike the compact label.
    screen.Button("Copy Golden Signals",
                  [] { StringExtension::CopyToClipboard(QuavContextSDK::LatestSignals().dump(2)); });
}

namespace Zantry::Moxel::Internal::Ads {

// Registers factories, so a page is created when its factory is called and not here.
void RegisterQuavDebuggerPages() {
    using Zantry::Moxel::Debugger::DebugCustomUtility;
    DebugCustomUtility::Register("QuavSdkDebuggerScreen",
                                 [] { return std::make_shared<QuavSdkDebuggerScreen>(); });
    DebugCustomUtility::Register("QuavContextSDKDebuggerScreen",
                                 [] { return std::make_shared<QuavContextSDKDebuggerScreen>(); });
}

}  // namespace Zantry::Moxel::Internal::Ads
