#pragma once

#include "engine/core/Math.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Zantry::Moxel::Internal::Ads {

// Where the game wants the audio ad's visual.
class IAudioAdPositionBehaviour {
public:
    virtual ~IAudioAdPositionBehaviour() = default;
    virtual Engine::UI::Canvas* Canvas() const = 0;
    virtual Engine::UI::RectTransform* RectTransform() const = 0;
    virtual bool IsActiveAndEnabled() const = 0;
    // The marker's centre as fractions of its canvas, from the lower-left corner.
    virtual Engine::Vector2 GetPercentPosition() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
