#include "sdk/debugger/framework/DebugComponents.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/utils/StringExtension.h"
#include "sdk/startup/privacy/IPrivacyCore.h"

namespace Zantry::Moxel::Debugger {

void DebugToggleComponent::Start() {
    if (!toggle) toggle = GetComponent<DebugToggleButton>();
    UpdateEnabled();
}

void DebugToggleComponent::Show(bool state) {
    if (toggle) toggle->ShowValue(state);
}

void DebugSpinner::Update() {
    transform()->Rotate(Engine::Vector3{0, 0, speed * Engine::Time::deltaTime()});
}

void SafeAreaRectTransform::Start() {
    Apply();
}

void SafeAreaRectTransform::Apply() {
    if (!_rectTransform) _rectTransform = GetComponent<Engine::UI::RectTransform>();
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    if (!_rectTransform || width <= 0 || height <= 0) return;
    const Engine::Rect area = Engine::Screen::safeArea();
    Engine::Vector2 min{area.xMin() / width, area.yMin() / height};
    Engine::Vector2 max{area.xMax() / width, ignoreNotch ? 1.0f : area.yMax() / height};
    _rectTransform->SetAnchors(min, max);
}

void DebugPopup::Show(const std::string& message, std::function<void()> buttonCallback) {
    _buttonCallback = std::move(buttonCallback);
    if (_text) _text->text = message;
    if (_button) {
        _button->onClick.RemoveAllListeners();
        _button->onClick.AddListener([this] { Close(); });
    }
    gameObject()->SetActive(true);
}

void DebugPopup::Close() {
    gameObject()->SetActive(false);
    // Taken first: the callback may show the popup again with a new one.
    auto callback = std::move(_buttonCallback);
    _buttonCallback = nullptr;
    if (callback) callback();
}

void ZantryDebuggerInstructionPopup::Awake() {
    if (_copyButton)
        _copyButton->onClick.AddListener(
            [this] { Core::Utils::StringExtension::CopyToClipboard(_deviceIdValue); });
    if (_secondPairbutton)
        _secondPairbutton->onClick.AddListener(
            [this] { Core::Utils::StringExtension::CopyToClipboard(_secondPairValue); });
}

void ZantryDebuggerInstructionPopup::Show(const std::string& instruction, bool showUserId,
                                          std::function<void()> buttonCallback) {
    _deviceIdValue.clear();
    _secondPairValue.clear();
    bool consent = false;
    std::shared_ptr<Privacy::IPrivacyCore> privacy;
    if (Core::ZantryMoxelServices::TryGet<Privacy::IPrivacyCore>(privacy) && privacy) {
        _deviceIdValue = privacy->GetVendorId();
        consent = privacy->HasAdsConsent();
        if (consent) _secondPairValue = privacy->GetAdvertisingId(false);
    }
    if (_deviceId) _deviceId->text = std::string(PREFIX_IDFV) + _deviceIdValue;
    if (_secondPairText) _secondPairText->text = std::string(PREFIX_IDFA) + _secondPairValue;
    if (_idParent) _idParent->SetActive(showUserId);
    if (_secondPair) _secondPair->SetActive(showUserId && consent);
    gameObject()->SetActive(true);
    if (!_debugPopup) return;
    // The popup's button hides the whole instruction popup, then calls back.
    _debugPopup->Show(instruction, [this, callback = std::move(buttonCallback)] {
        Hide();
        if (callback) callback();
    });
}

void ZantryDebuggerInstructionPopup::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace Zantry::Moxel::Debugger
