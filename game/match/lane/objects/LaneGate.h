#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/lane/objects/LaneObject.h"

namespace Engine::UI {
class Label;
}

// A gate that enlarges the first ball passing through it by `factor` (over 0.5 s, with an
// elastic overshoot); the ball's reset gives it back its own size. Acts once per map.
class LaneGate : public Engine::Component {
public:
    static constexpr float kScaleDuration = 0.5f;

    float factor = 3;
    std::string factorText = "3";
    Engine::Ref<Engine::UI::Label> displayText;  // the gate's sign, may be absent
    bool isTriggered = false;

    void Start() override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    LaneObject::OnceWarning warning_;
};
