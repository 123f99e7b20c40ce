#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/round/RoundManager.h"

struct LootBoxItem;
struct MapPack;
class EndTournamentGameUI;
class Inventory;

// The tournament's rules and the run's progress: four stages, each a match of the round's
// tournament variant against opponents that get harder stage by stage. Every value of the
// run lives in the saved player state, so a scene reload (after every match) starts from it.
class TournamentManager : public Engine::Component {
public:
    static constexpr int kStageCount = 4;
    // Stored for a stage while its match runs: a match left unfinished counts as ninth.
    static constexpr int kUnfinishedRank = 9;
    static constexpr const char* kStageNames[kStageCount] = {
        "Tournament.Qualifiers", "Tournament.Quarter", "Tournament.Semi", "Tournament.Final"};

    int entryFee = 2;                                         // tickets
    std::vector<std::shared_ptr<const LootBoxItem>> rewards;  // one bag per stage
    Engine::Ref<EndTournamentGameUI> endTournamentGameUI;
    Engine::Ref<RoundManager> roundManager;  // the hub's when unset
    std::vector<std::shared_ptr<const MapPack>> tournamentAuthorizedMapPacks;
    Engine::Ref<Inventory> inventory;

    int stage = 0;                     // 0 to 3, or 4 once the Final is won
    std::vector<int> stageDifficulty;  // by stage

    void Awake() override;
    void OnDestroy() override;

    int Stage() const { return stage; }
    bool CanBuyEntranceFee() const;
    void BuyEntranceFee();
    // With the remote setting `expensiveTournament` on, only a paid entry counts; off, a run
    // under way can always go on.
    bool CanPlayMatch() const;
    void StartTournament();
    void EndTournamentGame(RoundManager::PlayerList players);

    // The stored rank of the last stage that has one; 0 when none was played.
    int GetLastMatchRank() const;
    bool IsSecondChanceUsed() const;
    // Lost and the last chance used or declined, or the Final won.
    bool IsOver() const;
    static int GetTournamentScoreForStage(int stage, int rank);
    int GetTournamentScore() const;
    // Null (logged) when there are no rewards at all.
    std::shared_ptr<const LootBoxItem> GetStageReward(int stage) const;
    void SaveTournamentScore();
    void ResetTournament();

    static std::string StageName(int stage);

private:
    RoundManager* Round();
    bool subscribed_ = false;
};
