#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "sdk/debugger/framework/Screen.h"
#include "sdk/debugger/pages/PagePopup.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelServerType.h"
#include "sdk/startup/settings/EnvironmentSettings.h"
#include "sdk/startup/privacy/PrivacyAPI.h"

namespace Zantry::Moxel::Privacy {
class IPrivacyCore;
}

namespace Zantry::Moxel::Debugger {

// Lets a tester point the SDK at other backend environments; every choice is stored at once
// and applies at the next start.
class EnvironmentDebugScreen : public Screen, public IConditionalScreen {
public:
    using ServerType = Internal::ZantryOrvel::ZantryOrvelServerType;
    using Status = Internal::ZantryOrvel::Status;

    static constexpr const char* TAG = "EnvironmentDebugScreen";
    static constexpr const char* NEW_SERVER_MESSAGE =
        "Your {0} server is set to {1}, restart the application to apply the modifications.";
    static constexpr const char* NEW_ZANTRY_ORVEL_VERSION_MESSAGE =
        "Your ZantryOrvel version is set to {0}, restart the application to apply the "
        "modifications.";
    static constexpr const char* LOADING_MESSAGE =
        "\n\nUpdating the environment, please wait...\n\n";
    static constexpr const char* GENERAL_ERROR_MESSAGE =
        "An error happened while trying to update the environment.\nPlease check your "
        "connection and retry";

    bool CanDisplay() override;
    void Start() override;

    PagePopup& Popup() { return _debugPopup; }
    // The toggle of each value of a group, for a tester's taps.
    DebugToggleButton* ServerToggle(int value) const { return Find(_zoToggle, value); }
    DebugToggleButton* VersionToggle(int value) const { return Find(_versionToggle, value); }
    DebugToggleButton* AnalyticsToggle(int value) const { return Find(_analyticsToggle, value); }
    DebugToggleButton* PrivacyToggle(int value) const { return Find(_privacyToggle, value); }
    DebugToggleButton* GdprApiToggle(int value) const { return Find(_gdprApiToggle, value); }

private:
    using Toggles = std::map<int, Engine::Ref<DebugToggleButton>>;
    static DebugToggleButton* Find(const Toggles& toggles, int value);
    static void Show(const Toggles& toggles);
    // The radio rule: true when `value` switched on becomes the new choice; otherwise
    // the group is put back as it was.
    bool Choose(const Toggles& toggles, int& current, int value, bool on);

    void OnServer(int value, bool on);
    void OnVersion(int value, bool on);
    void OnAnalytics(int value, bool on);
    void OnPrivacy(int value, bool on);
    void OnGdprApi(int value, bool on);
    void SwitchVersion(Status previous, Status next);
    void VersionFailed(Status previous, const std::exception& error);

    PagePopup _debugPopup;
    std::vector<std::string> _server = {"Production", "Staging", "Development"};
    int _zantryOrvelServer = 0;
    int _zantryOrvelVersion = 0;
    int _analyticsServer = 0;
    std::shared_ptr<Privacy::IPrivacyCore> _privacyCore;
    int _privacyServer = 0;
    int _gdprApiEnvironment = 0;
    Toggles _zoToggle, _versionToggle, _analyticsToggle, _privacyToggle, _gdprApiToggle;
};

}  // namespace Zantry::Moxel::Debugger
