#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "sdk/debugger/framework/Screen.h"
#include "sdk/debugger/pages/PagePopup.h"
#include "sdk/startup/crash/CrashReporter.h"

namespace Zantry::Moxel::Build {
struct ZantryMoxelSDKs;
}

namespace Zantry::Moxel::Debugger {

// The SDKs integrated in the build with their versions.
class SDKListDebugScreen : public Screen {
public:
    void Start() override;
    // The list shown; none loads the build's resource.
    static void SetListForTests(std::shared_ptr<const Build::ZantryMoxelSDKs> list);
};

// A dump of the SDK settings asset. Keys and tokens of outside services show only whether
// they are set.
class ZantrySettingsDebugScreen : public Screen {
public:
    static constexpr const char* TAG = "ZantryMoxelSettingsKeys";
    static const std::vector<std::string>& ExcludedFields();
    void Start() override;
};

// The consent state of the privacy module, read again each time the page is shown.
class PrivacyDebugScreen : public Screen {
public:
    void OnEnable() override;
};

// The choice of crash reporter for the next start.
class CrashReporterDebugScreen : public Screen {
public:
    static constexpr const char* CRASH_REPORTER_CHOSEN_MESSAGE =
        "The crash reporter is set to {0}, restart the application to apply the modifications.";
    static constexpr const char* CRASH_REPORTER_UNAVAILABILITY_MESSAGE =
        "The crash reporter is not available in the Engine Editor.";
    static constexpr const char* CRASH_REPORTER_UPDATE_MESSAGE =
        "Changing the crash reporter will affect error reporting.";

    void Start() override;
    PagePopup& Popup() { return debugPopup; }
    DebugToggleButton* ToggleOf(CrashReport::CrashReporter reporter) const;

private:
    void OnToggle(CrashReport::CrashReporter reporter, bool on);
    PagePopup debugPopup;
    CrashReport::CrashReporter _crashReporter = CrashReport::CrashReporter::None;
    std::map<CrashReport::CrashReporter, Engine::Ref<DebugToggleButton>> _crashReportersToggle;
};

}  // namespace Zantry::Moxel::Debugger
