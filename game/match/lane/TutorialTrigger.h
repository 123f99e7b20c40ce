#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TutorialManager;

// A gate of a lesson step: the ball going through it counts one pass of the step's gates.
// A gate authored as already passed reports nothing.
class TutorialTrigger : public Engine::Component {
public:
    Engine::Ref<TutorialManager> tutorialManager;
    bool hasBeenPassed = false;

    void OnTriggerEnter(Engine::Collider* other) override;
};
