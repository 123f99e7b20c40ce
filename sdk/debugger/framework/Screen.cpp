/*
 * Implements the builders a debugger page uses to fill itself with widgets. Each one goes through
 * Build, which instantiates a template under Parent(), then sets the widget up and passes it to
 * Record. Record files the widget for GetAll, for RefreshWidgets if it can refresh, and under the
 * open foldout if there is one. Foldouts and radio groups are therefore modes: what is built
 * between the opening and closing calls belongs to them, so call order matters. ClearDisplay
 * empties the page so that it can be built again.
 */
#include "sdk/debugger/framework/Screen.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "sdk/debugger/framework/WidgetUtility.h"

namespace Zantry::Moxel::Debugger {

Engine::Transform* Screen::Parent() const {
    // Without an explicit parent, widgets go directly under this screen's own transform.
    return _parent ? _parent : transform();
}

// Returns null when the template can't be instantiated or lacks a T component. In the second case
// the new object is destroyed, so that no unrecorded object stays on the page.
template <class T>
T* Screen::Build(const char* kind) {
    Engine::GameObject* object = WidgetUtility::Instantiate(kind, Parent());
    T* widget = object ? object->GetComponent<T>() : nullptr;
    if (!widget && object) Engine::Object::Destroy(object);
    return widget;
}

void Screen::Record(Widget* widget, IDebugRefreshable* refreshable) {
    // Accepting null here lets builders such as Space and RowLabel pass on a failed Build without
    // a check of their own.
    if (!widget) return;
    _widgets.push_back(widget);
    // Stored as a Widget handle rather than an interface pointer, so RefreshWidgets can go through
    // the handle before it casts.
    if (refreshable) _refreshables.push_back(widget);
    // The comparison keeps a section from being added as a child of itself.
    if (_currentFoldout && _currentFoldout.Get() != widget)
        _currentFoldout->AddChild(widget->gameObject());
}

// Takes a widget that no builder here made. Its refresh ability is found by a cast, so a type
// implementing IDebugRefreshable is always registered, whereas the builders register only widgets
// given a refresh function.
void Screen::Assign(Widget* widget) {
    Record(widget, dynamic_cast<IDebugRefreshable*>(widget));
}

DebugSeparator* Screen::Space(float height) {
    auto* w = Build<DebugSeparator>("DebugSeparator");
    // The flag is the only difference from Separator, which passes true for the same widget kind.
    if (w) w->Setup(height, false);
    Record(w, nullptr);
    return w;
}

DebugSeparator* Screen::Separator(float height) {
    auto* w = Build<DebugSeparator>("DebugSeparator");
    if (w) w->Setup(height, true);
    Record(w, nullptr);
    return w;
}

DebugTextPair* Screen::TextPair(const std::string& label, const std::string& value,
                                TextFunc labelFunc, TextFunc valueFunc, bool warning) {
    auto* w = Build<DebugTextPair>("DebugTextPair");
    if (!w) return nullptr;
    w->Setup(label, value, std::move(labelFunc), std::move(valueFunc), warning);
    // Asks the widget, because the two functions have already been moved into it. A pair with
    // fixed texts is recorded but left out of refreshing.
    Record(w, w->HasRefresh() ? w : nullptr);
    return w;
}

DebugTextPair* Screen::Label(const std::string& text) {
    return TextPair(text, "", {}, {}, false);
}
DebugTextPair* Screen::Label(const std::string& text, const std::string& value) {
    return TextPair(text, value, {}, {}, false);
}
DebugTextPair* Screen::Label(const std::string& text, TextFunc refreshFunc) {
    return TextPair(text, "", {}, std::move(refreshFunc), false);
}
DebugTextPair* Screen::Label(TextFunc refreshFunc) {
    // With a single function it is the value side that refreshes; the label side stays empty.
    return TextPair("", "", {}, std::move(refreshFunc), false);
}
DebugTextPair* Screen::Label(TextFunc labelFunc, TextFunc refreshFunc, bool warning) {
    return TextPair("", "", std::move(labelFunc), std::move(refreshFunc), warning);
}

DebugTextPair* Screen::CopyToClipboard(const std::string& label, const std::string& value) {
    // The shown value doubles as the copied text.
    return CopyToClipboard(label, value, value);
}
DebugTextPair* Screen::CopyToClipboard(const std::string& label, TextFunc refreshFunc) {
    auto* w = Build<DebugTextPair>("DebugTextPair");
    if (!w) return nullptr;
    // refreshFunc is copied here and again for SetCopy, so the displayed and the copied text come
    // from the same source. The overload with copyFunc lets them differ, for example a shortened
    // id on screen and the full one on the clipboard.
    w->Setup(label, "", {}, refreshFunc, false);
    w->SetCopy("", refreshFunc);
    Record(w, w);
    return w;
}
DebugTextPair* Screen::CopyToClipboard(const std::string& label, const std::string& value,
                                       const std::string& valueToCopy) {
    auto* w = Build<DebugTextPair>("DebugTextPair");
    if (!w) return nullptr;
    w->Setup(label, value, {}, {}, false);
    w->SetCopy(valueToCopy, {});
    Record(w, nullptr);
    return w;
}
DebugTextPair* Screen::CopyToClipboard(const std::string& label, TextFunc refreshFunc,
                                       TextFunc copyFunc, bool warning) {
    auto* w = Build<DebugTextPair>("DebugTextPair");
    if (!w) return nullptr;
    w->Setup(label, "", {}, std::move(refreshFunc), warning);
    w->SetCopy("", std::move(copyFunc));
    Record(w, w);
    return w;
}

DebugButtonWithInputField* Screen::Button(const std::string& label,
                                          std::function<void()> callback) {
    auto* w = Build<DebugButtonWithInputField>("DebugButtonWithInputField");
    if (!w) return nullptr;
    w->Setup(label, false, "");
    w->_callback = std::move(callback);
    Record(w, nullptr);
    return w;
}

DebugButtonWithInputField* Screen::InputWidget(const std::string& label,
                                               const std::string& placeholderText,
                                               std::function<void(const std::string&)> onTap,
                                               std::function<void(const std::string&)> onEndEdit,
                                               TextFunc refreshFunc) {
    auto* w = Build<DebugButtonWithInputField>("DebugButtonWithInputField");
    if (!w) return nullptr;
    w->Setup(label, true, placeholderText);
    w->_callbackWithText = std::move(onTap);
    w->_inputCallback = std::move(onEndEdit);
    w->_refreshFunc = std::move(refreshFunc);
    // Tests the member, since the parameter was moved from on the line before.
    Record(w, w->_refreshFunc ? w : nullptr);
    return w;
}

DebugButtonWithInputField* Screen::ButtonWithInput(const std::string& label,
                                                   const std::string& placeholderText,
                                                   std::function<void(const std::string&)> callback,
                                                   TextFunc refreshFunc) {
    // The callback goes in the onTap slot, so it belongs to the button; InputField fills the
    // onEndEdit slot instead.
    return InputWidget(label, placeholderText, std::move(callback), nullptr,
                       std::move(refreshFunc));
}

DebugButtonWithInputField* Screen::ButtonWithIntegerInput(const std::string& label, int value,
                                                          std::function<void(int)> callback,
                                                          TextFunc refreshFunc) {
    auto* w = ButtonWithInput(
        label, "Set number value",
        [callback = std::move(callback)](const std::string& text) {
            int parsed = 0;
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
            // The whole text has to be one int. "42" and "-7" reach the callback; "12a" stops at
            // the "a", so ptr differs from end; "99999999999" sets an out-of-range error; an empty
            // field is refused as well. Rejected input is dropped silently and the callback isn't
            // called.
            if (text.empty() || ec != std::errc() || ptr != end) return;
            if (callback) callback(parsed);
        },
        std::move(refreshFunc));
    if (w && w->_inputField) {
        w->_inputField->contentType = Engine::UI::InputField::ContentType::IntegerNumber;
        // Puts the starting value in the field without raising its change notification.
        w->_inputField->SetTextWithoutNotify(std::to_string(value));
    }
    return w;
}

DebugButtonWithInputField* Screen::InputField(const std::string& label,
                                              const std::string& placeholderText,
                                              std::function<void(const std::string&)> callback,
                                              TextFunc refreshFunc) {
    return InputWidget(label, placeholderText, nullptr, std::move(callback),
                       std::move(refreshFunc));
}

DebugToggleButton* Screen::Toggle(const std::string& label, bool value,
                                  std::function<void(bool)> callback,
                                  std::function<bool()> refreshFunc) {
    auto* w = Build<DebugToggleButton>("DebugToggleButton");
    if (!w) return nullptr;
    // Has to be read before the move below, after which refreshFunc no longer tells whether a
    // function was given.
    bool refreshable = static_cast<bool>(refreshFunc);
    w->Setup(label, value, std::move(callback), std::move(refreshFunc));
    Record(w, refreshable ? w : nullptr);
    return w;
}

DebugCheckboxButton* Screen::CheckboxButton(const std::string& label,
                                            std::function<void(bool)> callback) {
    auto* w = Build<DebugCheckboxButton>("DebugCheckboxButton");
    if (w) w->Setup(label, std::move(callback));
    Record(w, nullptr);
    return w;
}

DebugRadioGroup* Screen::CreateRadioGroup() {
    // Close the current group before creating another: this assignment drops the screen's hold on
    // a group that hasn't been moved to _radioGroups. The returned pointer is non-owning.
    _currentRadioGroup = std::make_shared<DebugRadioGroup>();
    return _currentRadioGroup.get();
}

DebugRadioButton* Screen::RadioButton(const std::string& label,
                                      std::function<void(bool)> callback) {
    // Throws before anything is built, so a misplaced call leaves no stray button on the page.
    if (!_currentRadioGroup)
        throw Engine::InvalidOperationException(
            "Trying to create a new radio button without a group. Call 'CreateRadioGroup' "
            "before");
    auto* w = Build<DebugRadioButton>("DebugRadioButton");
    if (!w) return nullptr;
    // A weak reference lets the button's handler report to the group without keeping it alive;
    // once the group is gone, a change is simply not forwarded.
    std::weak_ptr<DebugRadioGroup> group = _currentRadioGroup;
    w->SetupRadio(label, std::move(callback), [group](DebugRadioButton* button, bool value) {
        if (auto g = group.lock()) g->OnButtonChanged(button, value);
    });
    _currentRadioGroup->Add(w);
    Record(w, nullptr);
    return w;
}

void Screen::CloseRadioGroup() {
    // Moving the group into _radioGroups keeps it alive for its buttons and brings it within reach
    // of ResetRadioGroups, which walks only closed groups. Calling this with no open group does
    // nothing.
    if (_currentRadioGroup) _radioGroups.push_back(std::move(_currentRadioGroup));
    _currentRadioGroup = nullptr;
}

void Screen::ResetRadioGroups(bool callCallback) {
    for (const auto& group : _radioGroups) group->ResetAll(callCallback);
}

DebugHideableSection* Screen::OpenFoldout(const std::string& title, bool opened) {
    auto* w = Build<DebugHideableSection>("DebugHideableSection");
    if (!w) return nullptr;
    w->Setup(title, opened);
    Record(w, nullptr);
    // Set after Record, so a section opened inside another is first added to the outer one as a
    // child. There is no stack, though: closing the inner section ends both, and later widgets
    // land outside any foldout.
    _currentFoldout = w;
    return w;
}

void Screen::CloseFoldout() {
    // Applies the current state again because the children were added after Setup had set it.
    if (_currentFoldout) _currentFoldout->SetShown(_currentFoldout->isShown);
    _currentFoldout = nullptr;
}

DebugRowLabel* Screen::RowLabel(const std::string& rowName, const std::string& value) {
    // The explicit vector selects the overload below; a braced value alone could resolve back to
    // this one.
    return RowLabel(rowName, std::vector<std::string>{value});
}

DebugRowLabel* Screen::RowLabel(const std::string& rowName,
                                const std::vector<std::string>& values) {
    auto* w = Build<DebugRowLabel>("DebugRowLabel");
    if (w) w->Setup(rowName, values);
    Record(w, nullptr);
    return w;
}

DebugMenuItemButton* Screen::MenuItem(const std::string& title, const std::string& image,
                                      Engine::Color imageColor, std::function<void()> callback,
                                      std::shared_ptr<BadgeCounter> counter) {
    auto* w = Build<DebugMenuItemButton>("DebugMenuItemButton");
    if (w) w->Setup(title, image, imageColor, std::move(callback), std::move(counter));
    Record(w, nullptr);
    return w;
}

void Screen::ClearDisplay() {
    Engine::Transform* parent = Parent();
    std::vector<Engine::GameObject*> children;
    // Children are collected first, because detaching them inside this loop would shift the
    // indices and skip some.
    for (int i = 0; i < parent->childCount(); ++i)
        children.push_back(parent->GetChild(i)->gameObject());
    // Destruction waits for the frame's end; the widgets leave the page at once.
    for (Engine::GameObject* child : children) {
        child->SetActive(false);
        // Once detached, the old children no longer count under the parent, so widgets built later
        // in the same frame start from an empty page.
        child->transform()->SetParent(nullptr, false);
        Engine::Object::Destroy(child);
    }
    _widgets.clear();
    _refreshables.clear();
    // Otherwise widgets of the next build could be attached to a section that is on its way out.
    _currentFoldout = nullptr;
}

void Screen::RefreshWidgets() {
    // Works on a copy, since a Refresh may build widgets or clear the page and so change
    // _refreshables during the loop. Handles that have become null fail the cast and are skipped.
    std::vector<Engine::Ref<Widget>> list = _refreshables;
    for (const auto& ref : list)
        if (auto* r = dynamic_cast<IDebugRefreshable*>(ref.Get())) r->Refresh();
}

}  // namespace Zantry::Moxel::Debugger
