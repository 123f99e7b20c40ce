/*
 * Builds the home menu and runs tabbed pages. The menu is rebuilt from its page list on each
 * enable, and tapping an item hands the page to Debugger::Show. A tabbed page creates one button
 * per tab template in Start, then keeps a single live tab instance that SelectTab replaces. The
 * tab draws into the tabbed page's own widget parent, so that area has to be cleared between tabs.
 */
#include "sdk/debugger/framework/DebuggerScreens.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/startup/logging/LoggerSettingsManager.h"

namespace Zantry::Moxel::Debugger {

void HomeDebugScreen::OnEnable() {
    ClearDisplay();
    for (const auto& ref : _screens) {
        Screen* page = ref.Get();
        if (!page) continue;
        if (auto* conditional = dynamic_cast<IConditionalScreen*>(page);
            conditional && !conditional->CanDisplay())
            continue;
        // The handle is captured by value and tested on tap, because the menu item can outlive the
        // page it points to.
        Engine::Ref<Screen> target = page;
        MenuItem(
            page->title, page->image, page->imageColor,
            [target] {
                if (target) Debugger::Show(target.Get());
            },
            page->Counter());
    }
}

bool ZMScreen::CanDisplay() {
    return Engine::Application::identifier() ==
           ::Zantry::Moxel::Internal::LoggerSettingsManager::SdkTestApplicationIdentifier;
}

void TabbedScreen::Awake() {
    // Kept before SelectTab overwrites title, so that each tab name is appended to the original
    // text.
    _baseTitle = title;
    if (!_debuggerCanvas) _debuggerCanvas = gameObject()->GetComponentInParent<DebuggerCanvas>();
}

void TabbedScreen::Start() {
    if (!_tabParent) return;
    for (const std::string& tab : _tabTemplates) {
        // A tab is skipped when its own template or the button template is missing; the remaining
        // tabs still get their buttons.
        if (!Engine::Templates::Has(_buttonTemplate) || !Engine::Templates::Has(tab)) continue;
        // The tab's title and icon come from its template; a throwaway instance reads them.
        Engine::GameObject* probe = Engine::Templates::Instantiate(tab, nullptr);
        Screen* probeScreen = probe ? probe->GetComponent<Screen>() : nullptr;
        std::string tabTitle = probeScreen ? probeScreen->title : tab;
        std::string tabImage = probeScreen ? probeScreen->image : "";
        if (probe) Engine::Object::DestroyImmediate(probe);
        Engine::GameObject* buttonObject =
            Engine::Templates::Instantiate(_buttonTemplate, _tabParent.Get());
        auto* button = buttonObject ? buttonObject->GetComponent<TabButton>() : nullptr;
        if (!button) continue;
        if (button->ImageRenderer) {
            button->ImageRenderer->gameObject()->SetActive(!tabImage.empty());
            button->ImageRenderer->sprite = tabImage;
        }
        if (button->TextRenderer) button->TextRenderer->text = tabTitle;
        // The template name is copied into the listener, as the loop's reference ends with each
        // pass.
        if (button->Button) button->Button->onClick.AddListener([this, tab] { SelectTab(tab); });
    }
}

void TabbedScreen::OnScreenShow() {
    if (!_tabTemplates.empty()) SelectTab(_tabTemplates.front());
}

void TabbedScreen::SelectTab(const std::string& tabTemplate) {
    // The old tab gets OnScreenHide while its widgets are still in place; ClearDisplay removes
    // them afterwards.
    if (_currentTabInstance) {
        _currentTabInstance->OnScreenHide();
        Engine::Object::Destroy(_currentTabInstance->gameObject());
        _currentTabInstance = nullptr;
    }
    ClearDisplay();
    Engine::GameObject* object = Engine::Templates::Has(tabTemplate)
                                     ? Engine::Templates::Instantiate(tabTemplate, Parent())
                                     : nullptr;
    Screen* tab = object ? object->GetComponent<Screen>() : nullptr;
    // Starts from _baseTitle each time: with base "Ads", picking "Banner" and then "Video" gives
    // "Ads - Video", not "Ads - Banner - Video". A tab without a Screen shows its template name,
    // and the header is updated even then.
    title = _baseTitle + " - " + (tab ? tab->title : tabTemplate);
    if (_debuggerCanvas) _debuggerCanvas->UpdateHeader(this);
    if (!tab) return;
    // Must come before OnScreenShow, since the tab's builders place widgets under whatever
    // Parent() returns at that moment.
    tab->SetParent(Parent());
    _currentTabInstance = tab;
    tab->OnScreenShow();
}

}  // namespace Zantry::Moxel::Debugger
