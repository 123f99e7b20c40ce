#pragma once

namespace Engine {
class Transform;
}
class PvpDuelController;

namespace Content::Menu {

// The duel: its controller with the portrait sprites, the home screen's entry button and
// the versus, countdown, score-bar and result screens under the safe area `root`.
PvpDuelController* BuildDuel(Engine::Transform* root);

}  // namespace Content::Menu
