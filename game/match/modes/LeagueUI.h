#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The league ladder: the menu's first tab while the remote setting `tournamentMode` is off. Until
// its screen comes, showing and hiding its root is all it does.
class LeagueUI : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> leagueUI;  // the screen root

    virtual void Show(bool value);
};
