#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "sdk/debugger/framework/Widget.h"

// The widget kinds the debugger's pages are built from. Their objects come from the
// widget bank's templates; these components hold the authored parts and the behaviour.
namespace Zantry::Moxel::Debugger {

using TextFunc = std::function<std::string()>;

// A key and a value, optionally with a copy button.
class DebugTextPair : public Widget, public IDebugRefreshable {
public:
    Engine::Ref<Engine::UI::Label> _key;
    Engine::Ref<Engine::UI::Label> _value;
    Engine::Ref<Engine::UI::Button> _copyButton;
    Engine::Ref<Engine::GameObject> _container;

    void Setup(const std::string& label, const std::string& value, TextFunc labelCallback,
               TextFunc refreshCallback, bool warning);
    void SetCopy(std::string valueToCopy, TextFunc refreshCopyCallback);
    void SetLabel(const std::string& label);
    void SetValue(const std::string& value);
    void Refresh() override;
    bool HasRefresh() const { return _labelCallback || _refreshCallback || _refreshCopyCallback; }
    const std::string& ValueToCopy() const { return _valueToCopy; }
    // How often a text was actually written (a refresh with equal texts writes nothing).
    int writes = 0;

private:
    std::string _valueToCopy;
    TextFunc _labelCallback, _refreshCallback, _refreshCopyCallback;
    std::string _currentLabel, _currentValue;
    bool copyShown_ = false;
};

// A button, optionally with a text input beside it.
class DebugButtonWithInputField : public Widget, public IDebugRefreshable {
public:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Label> _buttonText;
    Engine::Ref<Engine::UI::InputField> _inputField;
    Engine::Ref<Engine::UI::Label> _inputFieldPlaceholderText;

    void Setup(const std::string& label, bool withInput, const std::string& placeholder);
    std::function<void()> _callback;
    std::function<void(const std::string&)> _callbackWithText;
    std::function<void(const std::string&)> _inputCallback;
    std::function<void(const std::string&)> _valueChangedCallback;
    TextFunc _refreshFunc;
    void Refresh() override;
    void Click();

private:
    std::string _currentValue;
};

// An on/off switch with on and off sprites.
class DebugToggleButton : public Widget, public IDebugRefreshable {
public:
    Engine::Ref<Engine::UI::Toggle> _toggle;
    Engine::Ref<Engine::UI::Label> _label;
    Engine::Ref<Engine::UI::Image> _image;
    std::string _toggleOn = "debugger/toggle_on";
    std::string _toggleOff = "debugger/toggle_off";

    void Setup(const std::string& label, bool value, std::function<void(bool)> callback,
               std::function<bool()> refreshFunction);
    void Refresh() override;
    bool Value() const { return _currentValue; }
    // Shows a state without calling back.
    void ShowValue(bool value) { Show(value); }

private:
    void Show(bool value);
    std::function<bool()> _refreshFunction;
    std::function<void(bool)> _callback;
    bool _currentValue = false;
};

class DebugCheckboxButton : public Widget {
public:
    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Engine::UI::Label> label;
    Engine::Ref<Engine::UI::Image> backgroundImage;
    Engine::Color defaultColor{0.85f, 0.85f, 0.88f, 1};
    Engine::Color checkedColor{0.2f, 0.62f, 0.35f, 1};

    void Setup(const std::string& text, std::function<void(bool)> callback);
    bool IsOn() const { return toggle && toggle->isOn(); }
    void SetIsOn(bool value, bool notify);

protected:
    void OnChanged(bool value);
    std::function<void(bool)> _callback;
};

class DebugRadioButton;

class DebugRadioGroup {
public:
    std::vector<Engine::Ref<DebugRadioButton>> _buttons;
    void Add(DebugRadioButton* button);
    // The user switched `button` on: every other button of the group goes off.
    void OnButtonChanged(DebugRadioButton* button, bool value);
    void ResetAll(bool callCallback);
};

class DebugRadioButton : public DebugCheckboxButton {
public:
    void SetupRadio(const std::string& text, std::function<void(bool)> callback,
                    std::function<void(DebugRadioButton*, bool)> groupCallback);

private:
    std::function<void(DebugRadioButton*, bool)> _groupCallback;
};

// A collapsible section: its children are shown and hidden with it.
class DebugHideableSection : public Widget {
public:
    Engine::Ref<Engine::UI::Button> buttonShowHide;
    Engine::Ref<Engine::UI::Label> titleText;
    Engine::Ref<Engine::UI::Image> showHideImage;
    std::string collapseSprite = "debugger/collapse";
    std::string expandSprite = "debugger/expand";
    std::vector<Engine::Ref<Engine::GameObject>> children;
    bool isShown = true;
    Engine::Event<bool> OnShownStateChanged;

    void Setup(const std::string& title, bool opened);
    void AddChild(Engine::GameObject* child);
    void SetShown(bool shown);
};

class DebugRowLabel : public Widget {
public:
    Engine::Ref<Engine::UI::Label> rowName;
    Engine::Ref<Engine::UI::Label> rowValueTemplate;
    Engine::Ref<Engine::UI::RectTransform> rowValuesParent;

    void Setup(const std::string& name, const std::vector<std::string>& values);
    std::vector<std::string> Values() const;
};

class DebugSeparator : public Widget {
public:
    Engine::Ref<Engine::UI::Image> separatorImage;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    void Setup(float height, bool line);
};

struct Badge {
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::UI::Label> value;
};

// A source of a menu item's badge number; Start subscribes the handler, Stop drops it.
class BadgeCounter {
public:
    virtual ~BadgeCounter() = default;
    std::function<void(int)> update;
    virtual void Start() {}
    virtual void Stop() {}
};

class DebugMenuItemButton : public Widget {
public:
    Engine::Ref<Engine::UI::Image> menuIconImage;
    Engine::Ref<Engine::UI::Label> menuNameText;
    Badge badge;
    Engine::Ref<Engine::UI::Button> _menuButton;

    void Setup(const std::string& title, const std::string& image, Engine::Color imageColor,
               std::function<void()> callback, std::shared_ptr<BadgeCounter> counter);
    void UpdateBadge(int value);
    void OnDestroy() override;

private:
    std::function<void()> _callback;
    std::shared_ptr<BadgeCounter> _counter;
};

// A tap copies every text, each followed by a line break.
class DebugCopyButton : public Engine::Component {
public:
    std::vector<std::string> _values;
    Engine::Ref<Engine::UI::Button> _copyButton;
    Engine::Event<> buttonClicked;
    void Awake() override;
    void Copy();
};

}  // namespace Zantry::Moxel::Debugger
