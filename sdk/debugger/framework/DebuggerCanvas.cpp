/*
 * Runs the debugger's window: it builds the pages, keeps the visited ones on a stack and shows
 * popups above them. Awake creates the pages under the body, parks them under the hidden root and
 * pushes the home screen as the bottom of the stack. Push and Pop then move screens between the
 * two roots and update the header. Open and Close only switch visibility, so the stack survives
 * closing. A popup can also appear while the debugger is closed, and the canvas is switched off
 * again when it ends.
 */
#include "sdk/debugger/framework/DebuggerCanvas.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/utils/DevelopmentBuild.h"
#include "sdk/core/utils/StringExtension.h"
#include "sdk/debugger/framework/AccessProcess.h"
#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerScreens.h"

namespace Zantry::Moxel::Debugger {

using Core::ZantryMoxelLogger;
using Engine::GameObject;

void DebuggerHeader::Start() {
    if (_backButton) _backButton->onClick.AddListener([] { Debugger::Previous(); });
    if (_devBuild) _devBuild->SetActive(Core::Utils::DevelopmentBuild::IsDevelopmentBuild());
}

void DebuggerHeader::UpdateTarget(const Screen* screen) {
    if (!screen) return;
    if (_title) _title->text = screen->title;
    if (_icon) {
        _icon->gameObject()->SetActive(!screen->image.empty());
        _icon->sprite = screen->image;
        _icon->color = screen->imageColor;
    }
}

void IdSectionDebugger::Show(const std::string& prefix, const std::string& value) {
    // Kept apart from the displayed text so that the button copies the bare value without the
    // prefix.
    value_ = value;
    if (_text) _text->text = prefix + value;
    if (_copyButton) {
        _copyButton->onClick.RemoveAllListeners();
        _copyButton->onClick.AddListener(
            [this] { Core::Utils::StringExtension::CopyToClipboard(value_); });
    }
    gameObject()->SetActive(true);
}

void DebuggerPopupScreen::Show(const DebuggerPopupConfig& config,
                               std::function<void()> closeCallback) {
    gameObject()->SetActive(true);
    // The popup keeps its own copy, because Confirm and Cancel read the callbacks long after the
    // caller's config may be gone.
    _currentConfig = config;
    _closeCallback = std::move(closeCallback);
    if (title) title->text = config.title;
    if (message) message->text = config.message;
    if (confirmButton) {
        confirmButton->gameObject()->SetActive(config.showConfirmButton);
        confirmButton->onClick.RemoveAllListeners();
        confirmButton->onClick.AddListener([this] { Confirm(); });
    }
    if (confirmText) confirmText->text = config.confirmText;
    if (cancelButton) {
        cancelButton->gameObject()->SetActive(config.showCancelButton);
        cancelButton->onClick.RemoveAllListeners();
        cancelButton->onClick.AddListener([this] { Cancel(); });
    }
    if (cancelText) cancelText->text = config.cancelText;
    if (idfvSectionDebugger) {
        if (config.showIdfv)
            idfvSectionDebugger->Show(PREFIX_IDFV, config.idfv);
        else
            idfvSectionDebugger->gameObject()->SetActive(false);
    }
    if (idfaSectionDebugger) {
        if (config.showIdfa)
            idfaSectionDebugger->Show(PREFIX_IDFA, config.idfa);
        else
            idfaSectionDebugger->gameObject()->SetActive(false);
    }
}

void DebuggerPopupScreen::Close() {
    // Moved out and cleared before the call, so one Show leads to at most one run of the close
    // callback.
    auto close = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (close) close();
    gameObject()->SetActive(false);
}

void DebuggerPopupScreen::Confirm() {
    // The callback is copied first and run after Close. If it shows another popup, Close has
    // already finished and cannot hide the new one, and replacing _currentConfig does not destroy
    // the function being run.
    auto callback = _currentConfig.confirmCallback;
    Close();
    if (callback) callback();
}

void DebuggerPopupScreen::Cancel() {
    auto callback = _currentConfig.cancelCallback;
    Close();
    if (callback) callback();
}

void DebuggerCanvas::Awake() {
    Engine::DontDestroyOnLoad(gameObject());
    if (!_canvas) _canvas = gameObject()->GetComponent<Engine::UI::Canvas>();
    Engine::Transform* body = _bodyRoot.Get();
    // Works on a copy, so names added through AddScreenTemplate join the list without changing
    // _data. A name present in both gives one page.
    std::vector<std::string> templates = _data.screenTemplates;
    for (const std::string& name : AddedScreenTemplates())
        if (std::find(templates.begin(), templates.end(), name) == templates.end())
            templates.push_back(name);
    for (const std::string& name : templates) {
        GameObject* object = name.empty() || !Engine::Templates::Has(name)
                                 ? nullptr
                                 : Engine::Templates::Instantiate(name, body);
        Screen* screen = object ? object->GetComponent<Screen>() : nullptr;
        if (!screen) {
            ZantryMoxelLogger::Debugger().WarnTag("DebuggerCanvas", "A debugger prefab is null.");
            if (object) Engine::Object::Destroy(object);
            continue;
        }
        HideScreen(screen);
        pages_.push_back(screen);
    }
    for (const auto& page : DebugCustomUtility::GetAllCustomDebugger()) {
        GameObject* object = Engine::Templates::Has(_customDebuggerScreen)
                                 ? Engine::Templates::Instantiate(_customDebuggerScreen, body)
                                 : nullptr;
        auto* host = object ? object->GetComponent<CustomDebuggerScreen>() : nullptr;
        if (!host) continue;
        host->Initialize(page);
        HideScreen(host);
        pages_.push_back(host);
    }
    GameObject* homeObject = Engine::Templates::Has(_homeTemplate)
                                 ? Engine::Templates::Instantiate(_homeTemplate, body)
                                 : nullptr;
    if (auto* home = homeObject ? homeObject->GetComponent<HomeDebugScreen>() : nullptr) {
        // Home is built last because it receives the finished page list; pages created later would
        // be absent from it.
        home->_screens = pages_;
        Push(home);
    }
    Close();
}

std::vector<std::string>& DebuggerCanvas::AddedScreenTemplates() {
    static auto* names = new std::vector<std::string>();
    return *names;
}

// Awake reads these names once, so a name has to be added before the canvas wakes to become a
// page. Repeated names are ignored.
void DebuggerCanvas::AddScreenTemplate(const std::string& name) {
    auto& names = AddedScreenTemplates();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void DebuggerCanvas::SetBodyShown(bool shown) {
    if (_bodyRoot) _bodyRoot->gameObject()->SetActive(shown);
}

void DebuggerCanvas::Open() {
    Tools::AccessButton::AccessProcess::SetTrustedUser(true);
    Tools::AccessButton::AccessProcess::SetAccess(true);
    ::Zantry::Moxel::Internal::Analytics::AnalyticsManager::TrackOpenZMDebugger();
    // Opening ends the standalone popup state. The header is shown again because such a popup
    // hides it, and a later close of that popup then leaves the canvas on.
    _standalonePopup = false;
    if (_header) _header->gameObject()->SetActive(true);
    if (_canvas) _canvas->SetEnabled(true);
    SetBodyShown(true);
}

void DebuggerCanvas::Close() {
    if (_canvas) _canvas->SetEnabled(false);
    SetBodyShown(false);
}

// The enabled canvas is the only sign of being open, so this is also true during a standalone
// popup; ShowPopup tests _standalonePopup for that reason.
bool DebuggerCanvas::IsOpened() const {
    return _canvas && _canvas->enabled();
}

Screen* DebuggerCanvas::Top() const {
    return _screenQueue.empty() ? nullptr : _screenQueue.back().Get();
}

void DebuggerCanvas::ShowScreen(Screen* screen) {
    if (!screen) return;
    screen->transform()->SetParent(_bodyRoot.Get(), false);
    screen->gameObject()->SetActive(true);
}

void DebuggerCanvas::HideScreen(Screen* screen) {
    if (!screen) return;
    // The screen is told before it is deactivated and moved. Awake uses this path too, so a page
    // can get OnScreenHide before it was ever shown.
    screen->OnScreenHide();
    screen->gameObject()->SetActive(false);
    screen->transform()->SetParent(_hiddenRoot.Get(), false);
}

void DebuggerCanvas::UpdateHeader(const Screen* screen) {
    if (_header) _header->UpdateTarget(screen);
}

// A screen with a mainSubScreen stays visible when something is pushed on it, because the
// sub-screen is shown along with it. With home H and page P owning S, pushing P turns [H] into [H,
// P, S]. The nested push sets the header last, so it shows S, and S gets OnScreenShow before P.
void DebuggerCanvas::Push(Screen* screen) {
    if (!screen) return;
    Screen* top = Top();
    if (top && !top->mainSubScreen) HideScreen(top);
    ShowScreen(screen);
    UpdateHeader(screen);
    _screenQueue.push_back(screen);
    if (screen->mainSubScreen) Push(screen->mainSubScreen.Get());
    screen->OnScreenShow();
}

// A main sub-screen and its owner leave together. From [H, P, S] the first round removes S, sees
// that P owns it and goes round again; the second removes P, shows H and returns P. At home
// nothing is removed and the result is null.
Screen* DebuggerCanvas::Pop() {
    while (true) {
        if (IsHome()) {
            ZantryMoxelLogger::Debugger().Error(
                "Trying to dequeue when screen queue is only left one item should not be done.");
            return nullptr;
        }
        Screen* removed = _screenQueue.back().Get();
        _screenQueue.pop_back();
        HideScreen(removed);
        Screen* top = Top();
        if (top && top->mainSubScreen.Get() == removed) continue;
        ShowScreen(top);
        UpdateHeader(top);
        return removed;
    }
}

void DebuggerCanvas::Toggle(Screen* screen) {
    if (screen && Top() == screen)
        Pop();
    else
        Push(screen);
}

void DebuggerCanvas::ShowPopup(const DebuggerPopupConfig& config) {
    if (!_popupScreen) return;
    // Over an open debugger the popup needs no cleanup. Otherwise only the canvas is enabled and
    // the header hidden, so the pages stay out of sight. A second popup during a standalone one
    // takes the lower path again and gets its own restore callback.
    if (IsOpened() && !_standalonePopup) {
        _popupScreen->Show(config, nullptr);
        return;
    }
    _standalonePopup = true;
    if (_header) _header->gameObject()->SetActive(false);
    if (_canvas) _canvas->SetEnabled(true);
    _popupScreen->Show(config, [this] { RestoreFromStandalonePopup(); });
}

void DebuggerCanvas::RestoreFromStandalonePopup() {
    // Does nothing once Open has cleared the flag, so closing the popup cannot switch off a
    // debugger opened in the meantime.
    if (!_standalonePopup) return;
    _standalonePopup = false;
    if (_header) _header->gameObject()->SetActive(true);
    if (_canvas) _canvas->SetEnabled(false);
}

}  // namespace Zantry::Moxel::Debugger
