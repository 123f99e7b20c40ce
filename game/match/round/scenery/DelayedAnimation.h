#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
}

// Holds an animator back for `delay` seconds after the object starts.
class DelayedAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    float delay = 0;

    void Start() override;
    void PlayAnimation();
};
