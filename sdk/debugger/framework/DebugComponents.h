#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/debugger/framework/DebugWidgets.h"

// Small components the debugger's templates carry.
namespace Zantry::Moxel::Debugger {

// Placed on a toggle widget: the toggle shows DefaultButtonState() when it starts and after
// UpdateEnabled(); subclasses bind it to one switch.
class DebugToggleComponent : public Engine::Component {
public:
    // The toggle widget on the same object when unset.
    Engine::Ref<DebugToggleButton> toggle;

    void Start() override;
    virtual bool DefaultButtonState() { return false; }
    // The user's switch: subclasses store it, then show it.
    virtual void SetEnabled(bool flag) { Show(flag); }
    void UpdateEnabled() { Show(DefaultButtonState()); }

protected:
    void Show(bool state);
};

// A busy indicator: turns its object by speed x frame time degrees every frame.
class DebugSpinner : public Engine::Component {
public:
    float speed = 360;
    void Update() override;
};

// At start, fits its rectangle to the screen's safe area; with ignoreNotch the top keeps the
// full height.
class SafeAreaRectTransform : public Engine::Component {
public:
    bool ignoreNotch = false;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    void Start() override;
    void Apply();
};

// A message and one button whose press closes it.
class DebugPopup : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> _text;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Label> _buttonText;

    // Shows the message; the press closes the popup, then calls back.
    void Show(const std::string& message, std::function<void()> buttonCallback = nullptr);
    void Close();

private:
    std::function<void()> _buttonCallback;
};

// A popup that lists the device's ids for a tester, each with a copy button.
class ZantryDebuggerInstructionPopup : public Engine::Component {
public:
    static constexpr const char* PREFIX_IDFV = "Idfv :";
    static constexpr const char* PREFIX_IDFA = "Idfa :";

    Engine::Ref<Engine::GameObject> _idParent;
    Engine::Ref<Engine::UI::Label> _deviceId;
    Engine::Ref<Engine::UI::Button> _copyButton;
    Engine::Ref<Engine::GameObject> _secondPair;
    Engine::Ref<Engine::UI::Label> _secondPairText;
    Engine::Ref<Engine::UI::Button> _secondPairbutton;
    Engine::Ref<DebugPopup> _debugPopup;

    void Awake() override;
    void Show(const std::string& instruction, bool showUserId,
              std::function<void()> buttonCallback);
    void Hide();
    const std::string& DeviceIdValue() const { return _deviceIdValue; }
    const std::string& SecondPairValue() const { return _secondPairValue; }

private:
    std::string _deviceIdValue;
    std::string _secondPairValue;
};

}  // namespace Zantry::Moxel::Debugger
