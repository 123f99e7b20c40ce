/*
 * Defines the base class for debugger pages and the interface that makes a page's menu entry
 * conditional. A page fills itself by calling the builders in display order, normally after
 * ClearDisplay, and RefreshWidgets later updates those widgets that were given a refresh function.
 * Builders return non-owning pointers so the caller can adjust a widget further. They return null
 * when the widget could not be built.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "sdk/debugger/framework/DebugWidgets.h"
#include "sdk/debugger/framework/Widget.h"

namespace Engine {
class Transform;
}

namespace Zantry::Moxel::Debugger {

// One page of the debugger. Pages build their widgets top to bottom with the builders
// below; each builder instantiates its kind's template from the widget bank under the
// widget parent and records it.
class Screen : public Widget {
public:
    // HomeDebugScreen reads image, imageColor and title when it builds the page's menu item, so a
    // later change shows only after the menu is rebuilt.
    std::string image;
    Engine::Color imageColor = Engine::Color::white();
    std::string title;
    int orderIndex = 0;
    Engine::Ref<Screen> mainSubScreen;

    // Override to put a badge on the page's menu item; the home menu asks for it on each rebuild,
    // and null means the page supplies no counter.
    virtual std::shared_ptr<BadgeCounter> Counter() { return nullptr; }
    // TabbedScreen calls this on a new tab once its parent is set, so widgets can be built here.
    virtual void OnScreenShow() {}
    // For a tab, this runs before its object is destroyed and before the shared widget area is
    // cleared.
    virtual void OnScreenHide() {}
    // Lower orderIndex sorts first, so 1 comes before 5. Pages with equal values are equivalent,
    // and std::sort may leave them in either order.
    bool operator<(const Screen& other) const { return orderIndex < other.orderIndex; }

    Engine::Transform* Parent() const;
    // Affects later builds only: widgets already created stay under the earlier parent, and
    // ClearDisplay then empties the new one. The pointer is not owned, so the transform must
    // outlive its use here.
    void SetParent(Engine::Transform* parent) { _parent = parent; }

    DebugSeparator* Space(float height);
    DebugSeparator* Separator(float height);
    DebugTextPair* Label(const std::string& text);
    DebugTextPair* Label(const std::string& text, const std::string& value);
    // Text is fixed and the function supplies the value; the overload taking two functions makes
    // both sides dynamic.
    DebugTextPair* Label(const std::string& text, TextFunc refreshFunc);
    DebugTextPair* Label(TextFunc refreshFunc);
    DebugTextPair* Label(TextFunc labelFunc, TextFunc refreshFunc, bool warning);
    DebugTextPair* CopyToClipboard(const std::string& label, const std::string& value);
    DebugTextPair* CopyToClipboard(const std::string& label, TextFunc refreshFunc);
    DebugTextPair* CopyToClipboard(const std::string& label, const std::string& value,
                                   const std::string& valueToCopy);
    DebugTextPair* CopyToClipboard(const std::string& label, TextFunc refreshFunc,
                                   TextFunc copyFunc, bool warning);
    DebugButtonWithInputField* Button(const std::string& label, std::function<void()> callback);
    DebugButtonWithInputField* ButtonWithInput(const std::string& label,
                                               const std::string& placeholderText,
                                               std::function<void(const std::string&)> callback,
                                               TextFunc refreshFunc = nullptr);
    // The callback receives only text that parses completely as an int; other input is ignored.
    DebugButtonWithInputField* ButtonWithIntegerInput(const std::string& label, int value,
                                                      std::function<void(int)> callback,
                                                      TextFunc refreshFunc = nullptr);
    DebugButtonWithInputField* InputField(const std::string& label,
                                          const std::string& placeholderText,
                                          std::function<void(const std::string&)> callback,
                                          TextFunc refreshFunc = nullptr);
    DebugToggleButton* Toggle(const std::string& label, bool value,
                              std::function<void(bool)> callback,
                              std::function<bool()> refreshFunc = nullptr);
    DebugCheckboxButton* CheckboxButton(const std::string& label,
                                        std::function<void(bool)> callback);
    DebugRadioGroup* CreateRadioGroup();
    // Needs a preceding CreateRadioGroup and throws InvalidOperationException without one.
    DebugRadioButton* RadioButton(const std::string& label, std::function<void(bool)> callback);
    void CloseRadioGroup();
    // Covers groups already finished with CloseRadioGroup, not the one still open.
    void ResetRadioGroups(bool callCallback);
    // Widgets built from here until CloseFoldout or ClearDisplay become children of this section.
    DebugHideableSection* OpenFoldout(const std::string& title, bool opened);
    void CloseFoldout();
    DebugRowLabel* RowLabel(const std::string& rowName, const std::string& value);
    DebugRowLabel* RowLabel(const std::string& rowName, const std::vector<std::string>& values);
    DebugMenuItemButton* MenuItem(const std::string& title, const std::string& image,
                                  Engine::Color imageColor, std::function<void()> callback,
                                  std::shared_ptr<BadgeCounter> counter);
    void ClearDisplay();
    void RefreshWidgets();
    // Includes widgets inside foldouts, in the order they were recorded. The reference sees later
    // builds and is emptied by ClearDisplay.
    const std::vector<Engine::Ref<Widget>>& GetAll() const { return _widgets; }
    void Assign(Widget* widget);

private:
    template <class T>
    T* Build(const char* kind);
    // A null refreshable means the widget never takes part in RefreshWidgets.
    void Record(Widget* widget, IDebugRefreshable* refreshable);
    DebugButtonWithInputField* InputWidget(const std::string& label,
                                           const std::string& placeholderText,
                                           std::function<void(const std::string&)> onTap,
                                           std::function<void(const std::string&)> onEndEdit,
                                           TextFunc refreshFunc);
    DebugTextPair* TextPair(const std::string& label, const std::string& value, TextFunc labelFunc,
                            TextFunc valueFunc, bool warning);

    // Null until SetParent is called; Parent() then falls back to the screen's own transform.
    Engine::Transform* _parent = nullptr;
    Engine::Ref<DebugHideableSection> _currentFoldout;
    // Shared because the buttons watch it through weak pointers; this member owns the group while
    // it is open, and _radioGroups takes over when it closes.
    std::shared_ptr<DebugRadioGroup> _currentRadioGroup;
    std::vector<std::shared_ptr<DebugRadioGroup>> _radioGroups;
    // A subset of _widgets, so both lists have to be cleared together.
    std::vector<Engine::Ref<Widget>> _refreshables;
    std::vector<Engine::Ref<Widget>> _widgets;
};

// A screen the home menu lists only when CanDisplay is true.
class IConditionalScreen {
public:
    virtual ~IConditionalScreen() = default;
    // Asked on each menu rebuild, so the answer may change between openings. The menu finds this
    // interface with dynamic_cast, and a page that doesn't implement it is listed unconditionally.
    virtual bool CanDisplay() = 0;
};

}  // namespace Zantry::Moxel::Debugger
