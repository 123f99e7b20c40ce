/*
 * Fills debugger widgets with text, colours and callbacks, and keeps them in step with the values
 * they show. Setup calls store the callbacks and hook listeners that capture the widget, so a
 * stored function is read when the user acts. Refresh pulls fresh values from the refresh
 * functions, and the text widgets remember the last value to skip needless writes. Silent setters
 * keep such updates from looking like user input, while radio groups need the notifying path to
 * switch buttons off.
 */
#include "sdk/debugger/framework/DebugWidgets.h"

#include <algorithm>
#include <utility>

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "sdk/core/utils/StringExtension.h"

namespace Zantry::Moxel::Debugger {

namespace {
const Engine::Color kWarning(0.85f, 0.1f, 0.1f, 1);
}

// A callback wins over the fixed text passed beside it, and its result is shown at once instead of
// waiting for the first Refresh. A new pair set up with two non-empty texts ends with writes at 2.
void DebugTextPair::Setup(const std::string& label, const std::string& value,
                          TextFunc labelCallback, TextFunc refreshCallback, bool warning) {
    _labelCallback = std::move(labelCallback);
    _refreshCallback = std::move(refreshCallback);
    SetLabel(_labelCallback ? _labelCallback() : label);
    SetValue(_refreshCallback ? _refreshCallback() : value);
    if (warning) {
        for (auto* l : {_key.Get(), _value.Get()}) {
            if (!l) continue;
            l->color = kWarning;
            l->bold = true;
        }
    }
    // The button is hidden only while SetCopy has not run, so SetCopy and Setup may come in either
    // order.
    if (_copyButton && !copyShown_) _copyButton->gameObject()->SetActive(false);
}

void DebugTextPair::SetCopy(std::string valueToCopy, TextFunc refreshCopyCallback) {
    _refreshCopyCallback = std::move(refreshCopyCallback);
    _valueToCopy = _refreshCopyCallback ? _refreshCopyCallback() : std::move(valueToCopy);
    copyShown_ = true;
    if (_copyButton) {
        _copyButton->gameObject()->SetActive(true);
        _copyButton->onClick.RemoveAllListeners();
        // The listener reads _valueToCopy at the time of the click, so Refresh only has to replace
        // the string and need not hook the button again.
        _copyButton->onClick.AddListener(
            [this] { Core::Utils::StringExtension::CopyToClipboard(_valueToCopy); });
    }
}

void DebugTextPair::SetLabel(const std::string& label) {
    if (label == _currentLabel) return;
    _currentLabel = label;
    if (_key) _key->text = label;
    ++writes;
}

void DebugTextPair::SetValue(const std::string& value) {
    if (value == _currentValue) return;
    _currentValue = value;
    if (_value) _value->text = value;
    ++writes;
}

void DebugTextPair::Refresh() {
    if (_refreshCallback) SetValue(_refreshCallback());
    if (_labelCallback) SetLabel(_labelCallback());
    if (_refreshCopyCallback) _valueToCopy = _refreshCopyCallback();
}

void DebugButtonWithInputField::Setup(const std::string& label, bool withInput,
                                      const std::string& placeholder) {
    // Remembering the caption means that a first refresh returning the same text changes nothing.
    _currentValue = label;
    if (_buttonText) _buttonText->text = label;
    if (_inputField) _inputField->gameObject()->SetActive(withInput);
    if (_inputFieldPlaceholderText) _inputFieldPlaceholderText->text = placeholder;
    if (_button) {
        _button->onClick.RemoveAllListeners();
        _button->onClick.AddListener([this] { Click(); });
    }
    if (_inputField) {
        _inputField->onEndEdit.AddListener([this](const std::string& text) {
            if (_inputCallback) _inputCallback(text);
        });
        _inputField->onValueChanged.AddListener([this](const std::string& text) {
            if (_valueChangedCallback) _valueChangedCallback(text);
        });
    }
}

// Both callbacks run when both are set, the plain one first. Without an input field the text
// callback receives an empty string.
void DebugButtonWithInputField::Click() {
    if (_callback) _callback();
    if (_callbackWithText) _callbackWithText(_inputField ? _inputField->text() : std::string());
}

void DebugButtonWithInputField::Refresh() {
    if (!_refreshFunc) return;
    std::string value = _refreshFunc();
    // Compares with the last refreshed value, not with what the user typed, so typed text survives
    // until the source returns something new.
    if (value == _currentValue) return;
    _currentValue = value;
    // An input in an active hierarchy takes the value; otherwise it becomes the button's caption.
    // Writing without notification keeps a refresh from reaching _valueChangedCallback.
    if (_inputField && _inputField->gameObject()->activeInHierarchy())
        _inputField->SetTextWithoutNotify(value);
    else if (_buttonText)
        _buttonText->text = value;
}

void DebugToggleButton::Setup(const std::string& label, bool value,
                              std::function<void(bool)> callback,
                              std::function<bool()> refreshFunction) {
    if (_label) _label->text = label;
    _refreshFunction = std::move(refreshFunction);
    Show(value);
    _callback = std::move(callback);
    if (_toggle) {
        _toggle->onValueChanged.AddListener([this](bool on) {
            Show(on);
            if (_callback) _callback(on);
        });
    }
}

// Brings the remembered state, the toggle and the sprite to the same value. The toggle is set
// without notification, so Setup, Refresh and ShowValue do not reach _callback, and a call from
// the toggle's own listener does not trigger it again.
void DebugToggleButton::Show(bool value) {
    _currentValue = value;
    if (_toggle) _toggle->SetIsOnWithoutNotify(value);
    if (_image) _image->sprite = value ? _toggleOn : _toggleOff;
}

void DebugToggleButton::Refresh() {
    if (_refreshFunction) Show(_refreshFunction());
}

void DebugCheckboxButton::Setup(const std::string& text, std::function<void(bool)> callback) {
    if (label) label->text = text;
    _callback = std::move(callback);
    if (backgroundImage) backgroundImage->color = defaultColor;
    if (toggle) toggle->onValueChanged.AddListener([this](bool value) { OnChanged(value); });
}

// The notifying path leaves colour and callback to the toggle's listener, which runs OnChanged.
// The silent path bypasses that listener and so has to paint the background itself.
void DebugCheckboxButton::SetIsOn(bool value, bool notify) {
    if (!toggle) return;
    if (notify) {
        toggle->SetIsOn(value);
    } else {
        toggle->SetIsOnWithoutNotify(value);
        if (backgroundImage) backgroundImage->color = value ? checkedColor : defaultColor;
    }
}

void DebugCheckboxButton::OnChanged(bool value) {
    if (backgroundImage) backgroundImage->color = value ? checkedColor : defaultColor;
    if (_callback) _callback(value);
}

void DebugRadioButton::SetupRadio(const std::string& text, std::function<void(bool)> callback,
                                  std::function<void(DebugRadioButton*, bool)> groupCallback) {
    _groupCallback = std::move(groupCallback);
    auto own = std::move(callback);
    Setup(text, [this, own = std::move(own)](bool value) {
        if (own) own(value);
        if (_groupCallback) _groupCallback(this, value);
    });
}

void DebugRadioGroup::Add(DebugRadioButton* button) {
    _buttons.push_back(button);
}

// Switching the others off with notification runs their callbacks too, and may lead back here with
// value false; the early return ends that round. With A on and B tapped, the loop sets only A off.
void DebugRadioGroup::OnButtonChanged(DebugRadioButton* button, bool value) {
    if (!value) return;
    for (const auto& other : _buttons)
        if (other && other.Get() != button && other->IsOn()) other->SetIsOn(false, true);
}

void DebugRadioGroup::ResetAll(bool callCallback) {
    for (const auto& b : _buttons)
        if (b) b->SetIsOn(false, callCallback);
}

void DebugHideableSection::Setup(const std::string& title, bool opened) {
    if (titleText) titleText->text = title;
    if (buttonShowHide) {
        buttonShowHide->onClick.RemoveAllListeners();
        buttonShowHide->onClick.AddListener([this] { SetShown(!isShown); });
    }
    // Sets the state without touching children or raising the event. Children added afterwards
    // pick it up in AddChild.
    isShown = opened;
    if (showHideImage) showHideImage->sprite = isShown ? collapseSprite : expandSprite;
}

void DebugHideableSection::AddChild(Engine::GameObject* child) {
    if (!child) return;
    children.push_back(child);
    child->SetActive(isShown);
}

// Children and icon are updated even when the state stays the same, but the event fires only on a
// real change. It comes last, so handlers that read the section see the final state.
void DebugHideableSection::SetShown(bool shown) {
    bool changed = shown != isShown;
    isShown = shown;
    for (const auto& c : children)
        if (c) c->SetActive(shown);
    if (showHideImage) showHideImage->sprite = isShown ? collapseSprite : expandSprite;
    if (changed) OnShownStateChanged.Invoke(shown);
}

void DebugRowLabel::Setup(const std::string& name, const std::vector<std::string>& values) {
    if (rowName) rowName->text = name;
    if (!rowValueTemplate || !rowValuesParent) return;
    // The template stays inactive as the pattern for the copies, so copies are activated one by
    // one, and Values() leaves the template out by skipping inactive children.
    rowValueTemplate->gameObject()->SetActive(false);
    for (const std::string& v : values) {
        Engine::GameObject* copy = Engine::Templates::Instantiate(rowValueTemplate->gameObject(),
                                                                  rowValuesParent->transform());
        copy->SetActive(true);
        if (auto* l = copy->GetComponent<Engine::UI::Label>()) l->text = v;
    }
    // One line per value: the row grows until every line is inside it.
    auto* element = gameObject()->GetComponent<Engine::UI::LayoutElement>();
    auto* group = rowValuesParent->gameObject()->GetComponent<Engine::UI::LayoutGroup>();
    auto* row = gameObject()->GetComponent<Engine::UI::RectTransform>();
    if (!element || element->preferredHeight < 0 || !group || !row) return;
    // margin is the part of the row's height outside the values area. With a row of 40, an area of
    // 30 and lines needing 90, margin is 10 and a preferred height of 40 becomes 100. max keeps
    // the row from shrinking when the lines need less.
    const float margin = row->rect().height - rowValuesParent->rect().height;
    element->preferredHeight = std::max(element->preferredHeight, group->PreferredSize(1) + margin);
}

std::vector<std::string> DebugRowLabel::Values() const {
    std::vector<std::string> out;
    if (!rowValuesParent) return out;
    Engine::Transform* parent = rowValuesParent->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (auto* l = child->GetComponent<Engine::UI::Label>()) out.push_back(l->text);
    }
    return out;
}

void DebugSeparator::Setup(float height, bool line) {
    if (separatorImage) separatorImage->gameObject()->SetActive(line);
    auto* element = gameObject()->GetComponent<Engine::UI::LayoutElement>();
    if (!element) element = gameObject()->AddComponent<Engine::UI::LayoutElement>();
    element->preferredHeight = height;
}

void DebugMenuItemButton::Setup(const std::string& title, const std::string& image,
                                Engine::Color imageColor, std::function<void()> callback,
                                std::shared_ptr<BadgeCounter> counter) {
    if (menuNameText) menuNameText->text = title;
    if (menuIconImage) {
        menuIconImage->gameObject()->SetActive(!image.empty());
        menuIconImage->sprite = image;
        menuIconImage->color = imageColor;
    }
    _callback = std::move(callback);
    if (_menuButton) {
        _menuButton->onClick.RemoveAllListeners();
        _menuButton->onClick.AddListener([this] {
            if (_callback) _callback();
        });
    }
    UpdateBadge(0);
    _counter = std::move(counter);
    if (_counter) {
        // The counter is shared and may outlive this button, so its handler holds a Ref and tests
        // it. The handler is in place before Start, so a number reported during Start already
        // reaches the badge.
        Engine::Ref<DebugMenuItemButton> self = this;
        _counter->update = [self](int value) {
            if (self) self->UpdateBadge(value);
        };
        _counter->Start();
    }
}

void DebugMenuItemButton::UpdateBadge(int value) {
    if (badge.container) badge.container->SetActive(value != 0);
    if (badge.value && value != 0) badge.value->text = value > 0 ? std::to_string(value) : "???";
}

void DebugMenuItemButton::OnDestroy() {
    if (_counter) {
        _counter->Stop();
        _counter->update = nullptr;
    }
}

void DebugCopyButton::Awake() {
    if (_copyButton) _copyButton->onClick.AddListener([this] { Copy(); });
}

// The values "a" and "b" are copied as "a\nb\n"; listeners of buttonClicked hear of it after the
// copy.
void DebugCopyButton::Copy() {
    std::string text;
    for (const std::string& v : _values) text += v + "\n";
    Core::Utils::StringExtension::CopyToClipboard(text);
    buttonClicked.Invoke();
}

}  // namespace Zantry::Moxel::Debugger
