#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {
class RectTransform;
}

namespace Zantry::Moxel::Internal::Ads {

// On the "AudioMobPrefab" template: the SDK's on-screen ad and its canvas.
class AudioMobCanvas final : public Engine::Component {
public:
    Engine::UI::RectTransform* ad = nullptr;
    Engine::UI::RectTransform* canvas = nullptr;

    // Places the ad at the same fractions of this canvas, from its lower-left corner.
    void SetPercentPosition(float x, float y);
};

}  // namespace Zantry::Moxel::Internal::Ads
