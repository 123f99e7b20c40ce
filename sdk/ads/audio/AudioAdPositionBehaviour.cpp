/*
 * Ties a marker object in the UI to the audio ads manager and turns its place into fractions of
 * the canvas. Awake finds the enclosing canvas, takes the single current-marker slot over from an
 * older marker and then links itself to the manager; OnDestroy removes the link and frees the slot
 * if it still holds this marker. The position relies on the two rect transforms Awake stored, so
 * without them the answer is the centre.
 */
#include "sdk/ads/audio/AudioAdPositionBehaviour.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/audio/AudioAdsManager.h"
#include "sdk/core/utils/PlatformUtils.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
Engine::Ref<AudioAdPositionBehaviour>& Instance() {
    static auto* instance = new Engine::Ref<AudioAdPositionBehaviour>();
    return *instance;
}
}  // namespace

AudioAdPositionBehaviour* AudioAdPositionBehaviour::Current() {
    return Instance();
}

void AudioAdPositionBehaviour::Awake() {
    // The graphic and the first child only help place the marker in the editor.
    if (!Core::Utils::PlatformUtils::ENGINE_EDITOR) {
        if (auto* graphic = GetComponent<Engine::UI::Graphic>()) graphic->SetEnabled(false);
        if (transform()->childCount() > 0)
            transform()->GetChild(0)->gameObject()->SetActive(false);
    }
    _canvas = GetComponentInParent<Engine::UI::Canvas>(true);
    if (!_canvas)
        AdsLogger::Main().ErrorTag(TAG, "The AudioAdPosition prefab must be placed inside a UI Canvas.");
    _rectTransform = Engine::UI::RectTransform::Of(gameObject());
    if (_canvas) _canvasRectTransform = _canvas->rectTransform();
    AudioAdPositionBehaviour* older = Instance();
    if (older && older != this) Engine::Object::Destroy(older->gameObject());
    Instance() = this;
    AudioAdsManager::Instance().LinkAudioAdPositionToObject(this);
}

void AudioAdPositionBehaviour::OnDestroy() {
    AudioAdsManager::Instance().UnlinkAudioAdPositionObject(this);
    // A replaced marker can be destroyed after the newer one took the slot, and clearing it then
    // would lose the newer one.
    if (Instance().Get() == this) Instance() = nullptr;
}

bool AudioAdPositionBehaviour::IsActiveAndEnabled() const {
    try {
        // The throw lands in the catch below, so a destroyed marker gives a warning and false
        // instead of reaching the engine call.
        if (!IsAlive()) throw std::runtime_error("the marker was destroyed");
        return isActiveAndEnabled();
    } catch (const std::exception& e) {
        AdsLogger::Main().WarnTag(
            TAG, std::string("Unhandled Exception when accessing the AudioAdPositionBehaviour "
                             "status: ") + e.what());
        return false;
    }
}

// The centre of the marker's rect goes through world space into canvas space, where it can be
// compared with the canvas rect. With a canvas xMin of -400 and a width of 800, a local x of 200
// gives (200 + 400) / 800 = 0.75. The result isn't clamped, so a marker outside the canvas falls
// outside 0 to 1.
Engine::Vector2 AudioAdPositionBehaviour::GetPercentPosition() const {
    if (!_rectTransform || !_canvasRectTransform) return {0.5f, 0.5f};
    const Engine::Vector2 centre = _rectTransform->rect().center();
    const Engine::Vector3 world = transform()->TransformPoint({centre.x, centre.y, 0});
    const Engine::Vector3 local = _canvasRectTransform->transform()->InverseTransformPoint(world);
    const Engine::Rect canvas = _canvasRectTransform->rect();
    if (canvas.width <= 0 || canvas.height <= 0) return {0.5f, 0.5f};
    return {(local.x - canvas.xMin()) / canvas.width, (local.y - canvas.yMin()) / canvas.height};
}

}  // namespace Zantry::Moxel::Internal::Ads
