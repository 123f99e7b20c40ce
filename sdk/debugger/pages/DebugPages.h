#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "sdk/debugger/framework/DebugComponents.h"
#include "sdk/debugger/framework/DebugWidgets.h"
#include "sdk/debugger/framework/Screen.h"

namespace Zantry::Moxel::Debugger {

// A read-only summary of the SDK, the build, the device's ids and the loading times.
class GeneralInfoDebugScreen : public Screen {
public:
    static constexpr const char* GLOBAL_NOT_STOPPED =
        "ZantryMoxel.OnGameInteractable() is never called. Please read the documentation.";
    void OnEnable() override;
    // "{0} ms" up to 999 ms, else seconds with at most two decimals.
    static std::string FormatLoadingTime(int64_t milliseconds);
    static std::string AppSetIdScope(int scope);
};

// The debugger's own switches and the button that wipes the key-value store.
class OptionsDebugScreen : public Screen {
public:
    static constexpr const char* FAKE_ADS_EDITOR =
        "The fake ads can not be disabled in the in-editor mode.";
    static constexpr const char* FAKE_ADS_RELEASE =
        "The fake ads can be enabled on development mode only.";
    static constexpr const char* FAKE_ADS_RESTART =
        "To enable or disable the fake ads the application must be restarted.";
    void OnEnable() override;
    static std::string StoreName();
    static void SwitchFakeAds(bool state);
};

// The options page's access-button toggle: it follows the button's create and dispose.
class DebugAccessButton : public DebugToggleComponent {
public:
    bool DefaultButtonState() override;
    void SetEnabled(bool flag) override;
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace Zantry::Moxel::Debugger
