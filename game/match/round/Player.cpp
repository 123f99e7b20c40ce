/*
 * Shares one Player, claimed by the first Awake or by a scene search, and announces its state
 * changes.
 */
#include "game/match/round/Player.h"

#include "engine/core/Engine.h"

namespace {
Engine::Ref<Player> instance;
}

Player* Player::Instance() {
    if (!instance) instance = Engine::FindFirstObjectByType<Player>(true);
    return instance.Get();
}

void Player::Awake() {
    if (!instance) instance = this;
}

void Player::OnDestroy() {
    // Destroying a second instance leaves the shared one in place.
    if (instance.Get() == this) instance = nullptr;
}

void Player::SetState(PlayerState newState) {
    state = newState;
    OnUpdateState.Invoke(newState);
}
