#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Content::Tournament {

// The tournament's bags and packs, by asset id and name, in stage order.
constexpr const char* kStageBags[] = {"bag-tournament-qualifiers", "bag-tournament-quarter",
                                      "bag-tournament-semi", "bag-tournament-final"};
constexpr int kLeaderboardRows = 50;

// The tournament tab's screen (its TournamentUI on `canvas`, where the tab bar finds it)
// first under `menu`; its popups, the reward panel and the leaderboard screen over the other
// screens of `menu`, below its tab bar; the scene's TournamentManager and LeaderBoard.
void BuildTournament(Engine::GameObject* canvas, Engine::Transform* menu);

}  // namespace Content::Tournament
