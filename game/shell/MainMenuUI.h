#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The home screen of the menu: the hub shows it at init-finished and hides it when the
// play button is pressed. It shows and hides its HUD objects; its contents (league, bags,
// daily rewards, free ticket) are not built yet.
class MainMenuUI : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> hud;

    virtual void Show(bool value);
};
