#pragma once

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine
class CharacterCreation;
class GameManager;
class GameUIManager;

namespace Content::Menu {

// Templates the menu registers.
constexpr const char* kDailyRewardCard = "DailyRewardCard";
constexpr const char* kDailyRewardSpacer = "DailyRewardSpacer";
constexpr const char* kLootCardCommon = "LootBoxCardCommon";
constexpr const char* kLootCardRare = "LootBoxCardRare";
constexpr const char* kLootCardMythic = "LootBoxCardMythic";
constexpr const char* kLootCardTournament = "LootBoxCardTournament";

// The sprite source and the menu's templates. Call it once at start-up.
void RegisterMenuContent();

// The menu background: bands of the menu blue at the top and the bottom and a light tint
// between them, so that the bowler standing in the hall shows on the home and inventory
// tabs. The shell fades it as one.
Engine::UI::CanvasGroup* BuildMenuBackground(Engine::Transform* root);

// The menu root's screens under `menu`: the home screen (its play and tutorial buttons
// wired to the hub and the shell), the stand-ins of the other tabs, the top bar and the
// tab bar. Their components go on `canvas` (the game canvas's object), where the tab bar
// finds them.
void BuildMenu(GameManager* hub, GameUIManager* ui, Engine::GameObject* canvas,
               Engine::Transform* menu);

// What the menu opens over itself, under `root` after the menu root: the daily rewards,
// the settings panel and the loot-bag screens; the shop, daily-rewards, loot-bag and
// tournament services.
void BuildMenuServices(GameManager* hub, GameUIManager* ui, Engine::GameObject* canvas,
                       Engine::Transform* root);

// Puts the loot-bag screens over the match's end screens, which open them, and under the
// loading wipe named `wipeName`. Call it once the match's panels are built.
void RaiseLootBoxScreens(Engine::Transform* root, const char* wipeName);

// Character creation's screen under `root`, the name keyboard on `canvas`, and the skin
// service with the player's two menu bowlers standing in the hall.
void BuildCharacterCreation(CharacterCreation* creation, Engine::GameObject* canvas,
                            Engine::Transform* root);

}  // namespace Content::Menu
