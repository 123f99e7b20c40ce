#pragma once

namespace Engine {
class Transform;
}
class GameManager;
class GameUIManager;
class LeagueManager;
class Multiplayer;
class PlayerLevel;
class TrainingModeManager;
class TutoSkills;
class TutoUpgrade;

namespace Content::Menu {

// The practice lane's map pack (content/resources/MapPacks).
constexpr const char* kTrainingMapPack = "MapPack_Training";

// The training mode on its own object, bound to the home screen's training button
// ("Home/TrainingButton" under `menu`).
TrainingModeManager* BuildTraining(GameUIManager* ui, Multiplayer* multiplayer,
                                   Engine::Transform* menu);

struct MenuTutorials {
    TutoSkills* skills = nullptr;
    TutoUpgrade* upgrade = nullptr;
};

// The skill and upgrade tutorials, each on its own object, with their panels over the menu
// root `menu` (so they go with the menu when a game starts). A panel's texts and masks only
// show: they take no clicks, and the tab bar's lock is what holds the player to the tab.
// Sets the hub's fields when `hub` is given.
MenuTutorials BuildMenuTutorials(GameManager* hub, Engine::Transform* menu, PlayerLevel* level,
                                 LeagueManager* leagues);

}  // namespace Content::Menu
