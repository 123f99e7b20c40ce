#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Label;
}
struct OnlinePlayer;

// The matchmaking's waiting screen: one placeholder per possible participant, replaced by a
// filled slot with the participant's name as each one connects. Sits on the round
// manager's object.
class Lobby : public Engine::Component {
public:
    // Slot placeholders and filled slots, same length and order; a filled slot shows the
    // name at its child "NameTxt".
    std::vector<Engine::Ref<Engine::GameObject>> joiningPlayers;
    std::vector<Engine::Ref<Engine::GameObject>> connectedPlayers;
    Engine::Ref<Engine::UI::Label> onProgressText;
    Engine::Ref<Engine::GameObject> lobby;  // the screen's root

    // The authored lists, from which Reset restores them.
    std::vector<Engine::Ref<Engine::GameObject>> joiningPlayersCopy;
    std::vector<Engine::Ref<Engine::GameObject>> connectedPlayersCopy;

    void Start() override;

    // Showing activates the root; hiding slides it off to the left of the screen over
    // `duration` (out-cubic) and then deactivates it, at once for 0.
    void SetLobbyActive(bool active, float duration);
    // Fills a slot: slot 0 for the local player, a random remaining one for an opponent.
    // `index` is not used.
    void OnPlayerConnected(const std::shared_ptr<OnlinePlayer>& player, int index);
    // Every placeholder back, every filled slot hidden, "waiting for players".
    void Reset();
    // A short elastic punch of the object's scale.
    void BumpAnimation(Engine::GameObject* obj);

private:
    void TakeCopies();
    bool copiesTaken_ = false;
};
