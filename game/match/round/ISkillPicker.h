#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class SkillInstance;

// The pre-game skill panel as the round and the lanes reach it; the panel component
// derives from this.
class ISkillPicker : public Engine::Component {
public:
    // A skill was picked (the local lane's skills follow it).
    Engine::Event<std::shared_ptr<SkillInstance>> onSkillPicked;
    // The choice is over (every pick made, or skipped); the round starts play on it.
    Engine::Event<> onAllSkillsPicked;

    // Opens the panel.
    virtual void Show(bool isTournament) = 0;
};
