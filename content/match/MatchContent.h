#pragma once

#include <array>

namespace Engine {
class Transform;
}
class GameManager;
class GameUIManager;
class LeagueManager;
class Multiplayer;
class Player;
class RoundManager;
class Score;

namespace Content::Match {

// Template names the match content registers or relies on.
constexpr const char* kMapPackCard = "MapPackCard";  // registered here
constexpr const char* kLaneTemplate = "Lane";        // the lane content's
constexpr const char* kParticipant = "Participant";  // the ball and bowler content's
constexpr const char* kClassicMap = "Map_Classic";   // the lane content's
constexpr const char* kFinalMapPack = "MapPack_Final";
constexpr const char* kFinalClassicMapPack = "MapPack_FinalClassic";

// Skills not offered before a tournament match: Gambler, Convert and Double, which add
// points beyond what the throw knocks down.
constexpr std::array<int, 3> kTournamentLockedSkillIds = {3, 5, 11};

// Registers the match's templates.
void RegisterMatchContent();

struct MatchObjects {
    RoundManager* round = nullptr;
    LeagueManager* leagueManager = nullptr;
    Player* player = nullptr;
    Score* score = nullptr;
    Multiplayer* multiplayer = nullptr;
};

// Builds the match side of the game scene inside its build: the league ladder, the local
// player's state holder, the round manager's object (Multiplayer, Lobby, MapSelector,
// PlayerLevel, SkillTree, Inventory, GameTimer), the lobby, reel, standings and skill-choice
// panels under `uiRoot` (placed just above the menu shell's black screen, below the loading
// wipe), the standings, notices, ball notice and skill picker on the UI root's object (the
// picker bound to the round), the score panel and the picked skills' icons in the HUD. Call it
// after the menu shell (its HUD, black screen and wipe) exists. `hub` may be null (tests); its
// roundManager is set when given.
MatchObjects BuildMatch(GameManager* hub, GameUIManager* ui, Engine::Transform* uiRoot);

}  // namespace Content::Match
