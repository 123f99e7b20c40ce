#pragma once

#include "engine/core/Component.h"

// A lane prop that shrinks away and goes when anything enters its trigger.
class TriggerVideo : public Engine::Component {
public:
    static constexpr float kShrinkDuration = 0.25f;

    void OnTriggerEnter(Engine::Collider* other) override;
};
