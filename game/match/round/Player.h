#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/match/round/PlayerState.h"

// The local player's state in a match, announced to whoever follows it (the local ball).
class Player : public Engine::Component {
public:
    // The first instance of the scene, else the first one found in the scene.
    static Player* Instance();

    PlayerState state = PlayerState::Playing;
    // Raised with the new state after it is stored.
    Engine::Event<PlayerState> OnUpdateState;

    void Awake() override;
    void OnDestroy() override;

    void SetState(PlayerState newState);
    PlayerState GetState() const { return state; }
};
