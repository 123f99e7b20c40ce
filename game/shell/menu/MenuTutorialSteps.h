#pragma once

#include "engine/core/Component.h"

// A menu tutorial as the menu screens see it: whether it runs, and its next step, which a
// screen asks for once the player did what the step shows. The tutorials live with the modes,
// above the screens.
class MenuTutorialSteps : public Engine::Component {
public:
    virtual bool IsTutorialActive() const = 0;
    virtual void NextStep() = 0;
};
