#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class InputManager;

// The hold effect of a throw: bound to the touch reader's start, update and end reports,
// and showing nothing for any of them yet.
class ThrowInputUI : public Engine::Component {
public:
    Engine::Ref<InputManager> touchReader;  // the scene's when unset

    void Start() override;
    void OnDestroy() override;

    void StartHoldEffect(Engine::Vector2 position);
    void UpdateHoldEffect(Engine::Vector2 position);
    void ReleaseHoldEffect(Engine::Vector2 position);
};
