/*
 * Declares the debugger's main canvas together with the header, the popup screen and the id row it
 * works with. DebuggerCanvas holds its pages in one list and the currently stacked screens in
 * another, and hands both out read-only. The length of the stack alone decides whether the home
 * page counts as showing. A popup is described by a DebuggerPopupConfig, while the callback for
 * its closing travels separately.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/debugger/framework/DebuggerPopupConfig.h"
#include "sdk/debugger/framework/Screen.h"

namespace Zantry::Moxel::Debugger {

class HomeDebugScreen;

class DebuggerHeader : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> _title;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Button> _backButton;
    Engine::Ref<Engine::GameObject> _devBuild;

    void Start() override;
    void UpdateTarget(const Screen* screen);
};

// A prefix and an id with a copy button.
class IdSectionDebugger : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> _text;
    Engine::Ref<Engine::UI::Button> _copyButton;
    void Show(const std::string& prefix, const std::string& value);
    // Returns a reference to the member, so copy the string if it has to outlive this component or
    // a later change of the value.
    const std::string& Value() const { return value_; }

private:
    std::string value_;
};

class DebuggerPopupScreen : public Engine::Component {
public:
    static constexpr const char* PREFIX_IDFV = "Idfv: ";
    static constexpr const char* PREFIX_IDFA = "Idfa: ";

    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::UI::Label> message;
    Engine::Ref<IdSectionDebugger> idfvSectionDebugger;
    Engine::Ref<IdSectionDebugger> idfaSectionDebugger;
    Engine::Ref<Engine::UI::Button> cancelButton;
    Engine::Ref<Engine::UI::Label> cancelText;
    Engine::Ref<Engine::UI::Button> confirmButton;
    Engine::Ref<Engine::UI::Label> confirmText;

    // closeCallback is separate from the config because the config carries only the confirm and
    // cancel callbacks.
    void Show(const DebuggerPopupConfig& config, std::function<void()> closeCallback);
    void Confirm();
    void Cancel();
    // This refers to the popup's own stored config, so a caller that needs the settings to stay as
    // they are should take a copy.
    const DebuggerPopupConfig& CurrentConfig() const { return _currentConfig; }

private:
    void Close();
    DebuggerPopupConfig _currentConfig;
    std::function<void()> _closeCallback;
};

struct DebuggerCanvasData {
    std::vector<std::string> screenTemplates;
};

// The debugger: one full-screen canvas kept across loads, owning every page and showing
// one stack of them under a header, plus modal popups.
class DebuggerCanvas : public Engine::Component {
public:
    DebuggerCanvasData _data;
    std::string _homeTemplate;
    Engine::Ref<DebuggerHeader> _header;
    Engine::Ref<Engine::Transform> _bodyRoot;
    Engine::Ref<Engine::Transform> _hiddenRoot;
    Engine::Ref<DebuggerPopupScreen> _popupScreen;
    std::string _customDebuggerScreen;
    Engine::Ref<Engine::UI::Canvas> _canvas;

    void Awake() override;
    // Pages that content packages contribute at load, built after the authored ones.
    static void AddScreenTemplate(const std::string& name);
    // Returns the list by mutable reference and without an instance, so a change made through it
    // is seen by every later caller.
    static std::vector<std::string>& AddedScreenTemplates();

    void Open();
    void Close();
    bool IsOpened() const;
    // An empty stack counts as home as well as a stack of one: sizes 0 and 1 give true, size 2
    // gives false.
    bool IsHome() const { return _screenQueue.size() < 2; }
    void Push(Screen* screen);
    Screen* Pop();
    void Toggle(Screen* screen);
    void ShowPopup(const DebuggerPopupConfig& config);
    // TabbedScreen::SelectTab calls this after rewriting its own title, since a tab change leaves
    // the same screen in place and pushes nothing.
    void UpdateHeader(const Screen* screen);
    // Null when no header has been assigned, so check the result.
    DebuggerHeader* Header() const { return _header.Get(); }

    Screen* Top() const;
    const std::vector<Engine::Ref<Screen>>& Stack() const { return _screenQueue; }
    const std::vector<Engine::Ref<Screen>>& Pages() const { return pages_; }
    bool IsStandalonePopup() const { return _standalonePopup; }

private:
    void ShowScreen(Screen* screen);
    void HideScreen(Screen* screen);
    void RestoreFromStandalonePopup();
    void SetBodyShown(bool shown);

    std::vector<Engine::Ref<Screen>> _screenQueue;
    std::vector<Engine::Ref<Screen>> pages_;
    bool _standalonePopup = false;
};

}  // namespace Zantry::Moxel::Debugger
