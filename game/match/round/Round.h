#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/match/round/PinType.h"

// The set-up of one lane map, on the root of every map template: where the ball waits,
// where the rack stands, and what the rack is made of (optionally a pattern of pin
// places). The lane and the pins read it.
class Round : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> spawnPoint;
    Engine::Ref<Engine::Transform> pinSpawnPoint;
    bool hasPinPattern = false;
    PinType pinType = PinType::Pin;
    std::vector<Engine::Ref<Engine::Transform>> pinPattern;
};
