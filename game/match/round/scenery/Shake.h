#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Jitters child 0 of its object (or, on a UI element, the element itself) around its rest
// while shaking, and holds it at rest otherwise.
class Shake : public Engine::Component {
public:
    float magnitude = 0.2f;
    float duration = 0.03f;  // seconds between new targets

    // Remembers the rest: the local position, or a UI element's anchored position.
    void Awake() override;
    void Update() override;

    void ShakeChild(bool shake);
    void ShakeUI(bool shake);

    bool isShaking() const { return isShaking_; }
    bool isUI() const { return isUI_; }
    Engine::Vector3 restingPosition() const { return restingPosition_; }

private:
    void SetShaking(bool shake);
    void PutBack();

    Engine::Vector3 restingPosition_;
    Engine::Vector3 targetPosition_;
    float elapsed_ = 0;
    bool isShaking_ = false;
    bool isUI_ = false;
};
