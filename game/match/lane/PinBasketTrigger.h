#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Pin;

// A pocket that counts the pool balls rolling into it (they never fall over); each ball
// once, even when it comes back in.
class PinBasketTrigger : public Engine::Component {
public:
    std::vector<Engine::Ref<Pin>> pins;  // already counted

    void OnTriggerEnter(Engine::Collider* other) override;
};
