#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Label;
}
class PlayerInfos;

// The player's currencies at the top of the menu, rewritten whenever the player state
// changes.
class TopBar : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> coinsText;
    Engine::Ref<Engine::UI::Label> skillPointsText;
    Engine::Ref<Engine::UI::Label> gemsText;
    Engine::Ref<Engine::UI::Label> trophiesText;
    Engine::Ref<Engine::UI::Label> tournamentTicketsText;

    void Start() override;
    void OnDestroy() override;

    void Refresh();

private:
    Engine::Ref<PlayerInfos> subscribed_;
};
