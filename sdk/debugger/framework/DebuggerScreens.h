#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/debugger/framework/Screen.h"

namespace Zantry::Moxel::Debugger {

class DebuggerCanvas;

// The home menu: one item per listed page, rebuilt each time it is enabled.
class HomeDebugScreen : public Screen {
public:
    std::vector<Engine::Ref<Screen>> _screens;
    void OnEnable() override;
};

// A screen the home menu lists only in the SDK test application.
class ZMScreen : public Screen, public IConditionalScreen {
public:
    bool CanDisplay() override;
};

class TabButton : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> Button;
    Engine::Ref<Engine::UI::Image> ImageRenderer;
    Engine::Ref<Engine::UI::Label> TextRenderer;
};

// A screen with tabs; each tab is a screen template built into this screen's parent.
class TabbedScreen : public Screen {
public:
    Engine::Ref<DebuggerCanvas> _debuggerCanvas;
    std::string _baseTitle;
    Engine::Ref<Engine::Transform> _tabParent;
    std::string _buttonTemplate;
    std::vector<std::string> _tabTemplates;

    void Awake() override;
    void Start() override;
    void OnScreenShow() override;
    void SelectTab(const std::string& tabTemplate);
    Screen* CurrentTab() const { return _currentTabInstance.Get(); }

private:
    Engine::Ref<Screen> _currentTabInstance;
};

}  // namespace Zantry::Moxel::Debugger
