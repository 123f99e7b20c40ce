#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The league-selection screen that the menu's play button opens.
class LeagueSelectUI : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> screen;
    Engine::Ref<Engine::GameObject> background;

    // Shows or hides the screen and its background.
    virtual void Show(bool value);
};
