#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

// Shakes its own object's local position in its plane; the caller runs the routine.
class CameraShake : public Engine::Component {
public:
    void Awake() override;
    Engine::Routine Shake(float duration, float magnitude);

private:
    Engine::Vector3 originalPosition_;
};
