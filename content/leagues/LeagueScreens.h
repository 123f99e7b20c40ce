#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
class LeagueSelectUI;

namespace Content::Leagues {

// Templates the league screens register.
constexpr const char* kLeagueSelectCard = "LeagueSelectCard";
constexpr const char* kMapPreview = "MapPreview";

void RegisterLeagueContent();

// The ladder screen as the menu's first tab: its LeagueUI on `canvas` (where the tab bar
// finds it) and its root first under `menu`, below the top and tab bars. One tab per league
// of the content's ladder, the first league at the bottom.
void BuildLeagueLadder(Engine::GameObject* canvas, Engine::Transform* menu);

// The selection screen under `root`, between the top bar and the tab bar, with its
// background; the cards are built by the screen itself when the scene starts.
void BuildLeagueSelect(LeagueSelectUI* screen, Engine::Transform* root);

}  // namespace Content::Leagues
