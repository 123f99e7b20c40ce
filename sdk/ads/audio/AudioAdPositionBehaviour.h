#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "sdk/ads/audio/IAudioAdPositionBehaviour.h"

namespace Zantry::Moxel::Internal::Ads {

// Marks where the audio ad's visual goes; must sit inside a UI canvas. The newest marker
// replaces (and destroys) an older one and links itself into the audio ads manager.
class AudioAdPositionBehaviour final : public Engine::Component, public IAudioAdPositionBehaviour {
public:
    static constexpr const char* TAG = "AudioAdPositionBehaviour";

    // The current marker, or none.
    static AudioAdPositionBehaviour* Current();

    Engine::UI::Canvas* Canvas() const override { return _canvas; }
    Engine::UI::RectTransform* RectTransform() const override { return _rectTransform; }
    bool IsActiveAndEnabled() const override;
    Engine::Vector2 GetPercentPosition() const override;

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<Engine::UI::RectTransform> _canvasRectTransform;
};

}  // namespace Zantry::Moxel::Internal::Ads
