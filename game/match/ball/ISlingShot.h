#pragma once

#include "engine/core/Math.h"

// The sling-shot variant of the aim, used by balls set to sling-shot mode.
class ISlingShot {
public:
    virtual ~ISlingShot() = default;
    virtual void UpdateSlingShot(Engine::Vector2 touchPosition,
                                 Engine::Vector2 touchStartPosition) = 0;
    virtual void SetSpawnpoint(Engine::Vector3 position) = 0;
};
