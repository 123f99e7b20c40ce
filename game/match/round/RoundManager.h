#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/match/round/EndGameUI.h"
#include "game/match/round/EndRoundRewards.h"
#include "game/match/round/MapPack.h"
#include "game/match/round/OnlinePlayer.h"

class CameraMovement;
struct LeagueItem;
struct LootBoxItem;
class EquippedBallNotif;
class GameTimer;
class GameUIManager;
class IBall;
class ILaneDriver;
class ISkillPicker;
class LeagueManager;
class Lobby;
class MapSelector;
class Multiplayer;
class Player;
class PlayerLevel;
class RoundNotif;
class RoundResultUI;
class Score;
class SkillTree;

// One match, from the play button to the end of its last phase: the loading wipe, the lobby
// and its staged matchmaking, the map-pack pick, the lanes side by side, the game-start
// report to the SDK facade, then phases of two frames with the three lowest totals among
// those still in eliminated after every phase but the last. Every pause between two steps
// is a delayed call in scaled game time filed under this object; a match ends with a scene
// reload, so a round manager runs at most one match. The league match seats nine; the duel
// two in one phase on the classic map. Main thread only.
class RoundManager : public Engine::Component {
public:
    using PlayerList = std::vector<std::shared_ptr<OnlinePlayer>>;
    using PackList = std::vector<std::shared_ptr<const MapPack>>;

    // ---- authored ----
    Engine::Template classicMap;                         // the duel's single map
    std::shared_ptr<const MapPack> finalMapPack;         // two of its maps make the final
    std::shared_ptr<const MapPack> finalClassicMapPack;  // the classic final, all in order
    Engine::Template lanePrefab;                         // one lane object
    Engine::Ref<Engine::Transform> laneFirstPosition;
    float laneWidth = 0;  // distance between neighbouring lanes along the scene's right axis
    std::vector<Engine::Ref<Engine::Transform>> podiumPositions;
    Engine::Ref<Engine::Transform> defeatPosition;
    // The podium the winners stand on; shown at the final's presentation (may be unset).
    Engine::Ref<Engine::GameObject> podium;
    Engine::Ref<ISkillPicker> skillPicker;  // may be unset
    Engine::Ref<EndGameUI> endGameUI;
    Engine::Ref<LeagueManager> leagueManager;
    Engine::Ref<Engine::GameObject> menuMap;
    // Frames never complete a phase while set (read by frame scoring).
    bool isTutorial = false;

    // ---- state ----
    int numberOfPlayers = 9;  // still in; lowered by 3 at each elimination
    int numberOfPhase = 3;
    float findingPlayerDuration = 5;
    bool isClassicMode = true;
    bool isTournamentMode = false;
    bool isDuelMode = false;
    int currentPhase = 0;
    int playerCompletedCurrentPhaseCount = 0;
    bool playerFinishedPhase = false;
    std::vector<Engine::Ref<ILaneDriver>> lanes;  // creation order
    std::vector<Engine::Template> currentMaps;    // one per frame
    std::shared_ptr<const MapPack> currentMapPack;
    std::optional<PackList> authorizedMapPacks;  // the tournament's
    Engine::Ref<IBall> playerBall;

    // ---- collaborators: on this object, on the UI root's object and in the scene; found
    // at creation when not set ----
    Engine::Ref<Multiplayer> multiplayer;
    Engine::Ref<Lobby> lobby;
    Engine::Ref<MapSelector> mapSelector;
    Engine::Ref<PlayerLevel> playerLevel;
    Engine::Ref<GameTimer> gameTimer;
    Engine::Ref<SkillTree> skillTree;
    Engine::Ref<Player> player;
    Engine::Ref<GameUIManager> uiManager;
    Engine::Ref<RoundResultUI> roundResultUI;
    Engine::Ref<EquippedBallNotif> equippedBallNotif;
    Engine::Ref<RoundNotif> roundNotif;
    Engine::Ref<Score> score;
    Engine::Ref<CameraMovement> cameraMovement;

    // ---- events, raised in subscription order ----
    // At the start of every phase after the first, and when the final maps are set.
    Engine::Event<> onMapSelection;
    // At the start of every phase.
    Engine::Event<> onStartPhase;
    // At the end of a tournament match.
    Engine::Event<PlayerList> onGameEnd;
    Engine::Event<> onDuelMatchmaking;
    // The duel runs the action (which starts play) after its countdown.
    Engine::Event<std::function<void()>> onDuelReadyToPlay;
    // At the end of a duel, winner first.
    Engine::Event<PlayerList> onDuelEnd;

    bool IsFinalPhase() const { return currentPhase == numberOfPhase; }
    bool IsDuelMode() const { return isDuelMode; }
    bool IsTutorial() const { return isTutorial; }

    void Awake() override;
    // Starts play once the loading wipe is gone, and keeps every turn of a running phase
    // moving (see WatchTurns).
    void Update() override;

    // Starts a match; a negative aiDifficultyLevel takes the selected league's.
    virtual void TransitionToGame(bool isClassicMode, int aiDifficultyLevel);
    void TransitionToTournamentGame(int aiDifficultyLevel, PackList tournamentAuthorizedMapPacks);
    void TransitionToDuel(float matchmakingDuration);
    // Begins play after the optional skill choice, once the loading wipe has uncovered the
    // lanes: nobody throws at a covered lane.
    void PlayGame();
    bool IsWaitingForWipe() const { return waitingForWipe_; }

    // A turn that shows no throw or reset for this long is moved on by the round itself, so
    // a phase ends with or without the turn timer: a local ball nobody throws is wasted
    // like a time-out, a thrown ball that never comes back is reset, and an opponent's
    // ball that never got thrown is reset so that it throws again.
    float localTurnLimit = 17;     // the turn timer's 15 s, and a margin for its own reset
    float opponentTurnLimit = 10;  // an opponent throws 1 to 3 s after its ball is reset
    float rollLimit = 20;          // a throw ends within seconds once the ball stops
    // Frame scoring reports that a participant finished its frames of the phase.
    void PlayerCompletedPhase(int playerId);
    // The packs of every league up to the selected one, less those the tournament does not
    // allow.
    PackList GetPlayableMapPacks() const;
    std::vector<Engine::Template> SelectRandomFinalMaps() const;
    void StartPhase();
    void EndPhase();
    void SkillPicking();

    // The end of the match with the participants still in (best first); final is false for
    // a local player eliminated before the last phase. A league match or a duel: the
    // podium or defeat scene 2 s later, the result (rewards and end screen, or the duel's
    // result event) 1 s after that; a tournament match: 0.1 s and 1 s. The completed-games
    // count is raised at once. Defined in RoundManagerEnd.cpp.
    virtual void EndRound(PlayerList players, bool final);
    virtual void EndTournamentRound(PlayerList players, bool final);

    // Sorts by total, highest first. Ties: two entries and three entries are ordered by
    // compare-and-exchange steps on (1, 2) and on (1, 2), (1, 3), (2, 3), each exchanging
    // only when the later total is strictly higher; longer lists keep roster order.
    static void SortByTotal(PlayerList& players);

private:
    // What a league match decided and saved when it ended, for the end screen.
    struct LeagueOutcome {
        EndRoundRewards rewards;
        std::shared_ptr<const LeagueItem> promotion;  // the league the new balance reaches
        std::optional<EndGameUI::LevelBefore> levelBefore;
        std::shared_ptr<const LootBoxItem> bag;  // earned and to be opened on the end screen
    };

    void FindCollaborators();
    // Logs and answers true when a match has already been asked for.
    bool RefuseSecondStart() const;
    void StartMatchmakingStep(int aiDifficultyLevel);
    void MapStep();
    void UseClassicMap();
    void LaneStep();
    void GameStart();
    void FinalMapsStep();
    void EndMatch(PlayerList players, bool final);
    // Counts the match and pays its rewards in one save.
    std::shared_ptr<const LeagueOutcome> SettleLeagueMatch(int rank);
    void PresentMatchEnd(const PlayerList& players, bool final, bool tournament, int localIndex,
                         std::shared_ptr<const LeagueOutcome> outcome);
    void LeagueResult(const PlayerList& players, int localIndex, const LeagueOutcome& outcome);
    void DuelResult(const PlayerList& players, int localIndex);
    void TournamentResult(const PlayerList& players, int localIndex);
    int LocalScore(const PlayerList& players, int localIndex) const;
    void OnLocalBallReset();
    void OnLocalBallThrow();
    void OnTurnTimeout();
    int SelectedLeagueDifficulty() const;

    // One participant's turn, as the round sees it through the ball's events.
    struct TurnWatch {
        Engine::Ref<IBall> ball;
        int playerId = -1;
        bool thrown = false;
        bool completed = false;  // finished its frames of this phase
        float since = 0;         // scaled time of the last throw, reset or time-out
    };
    void WatchBalls();
    void WatchTurns();
    void MarkTurn(int playerId, bool thrown);
    void BeginPlay();

    bool laneTemplateWarned_ = false;
    bool waitingForWipe_ = false;
    // A match has been asked for: the one this manager runs in its life.
    bool matchStarting_ = false;
    float waitingForWipeSince_ = 0;
    bool phaseRunning_ = false;
    std::vector<TurnWatch> turns_;
};
