#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The tournament screen: the menu's first tab while the remote setting `tournamentMode` is on.
// Until its screen comes, showing and hiding its root is all it does.
class TournamentUI : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> tournamentUI;  // the screen root

    virtual void Show(bool value);
};
