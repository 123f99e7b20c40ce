/*
 * Runs a four-stage tournament on top of the saved player state: it checks and takes the ticket
 * fee, starts the stage's match, and turns the final standings into a rank and, on a top-three
 * finish, the next stage. StartTournament subscribes EndTournamentGame to the round's end event,
 * which stores the result and unsubscribes. Score, last rank and reward are worked out from the
 * saved ranks on request, so they must be read before ResetTournament clears them.
 */
#include "game/match/modes/TournamentManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"

namespace {

bool ExpensiveTournament() {
    const auto config = RemoteConfig::config;
    // Before a config exists, a default-built RemoteConfig supplies the value, so the default
    // lives in one place.
    return config ? config->expensiveTournament : RemoteConfig{}.expensiveTournament;
}

}  // namespace

void TournamentManager::Awake() {
    // Without a PlayerInfos the stage stays 0, so that object has to exist before this one wakes.
    if (PlayerInfos* infos = PlayerInfos::Instance()) stage = infos->TournamentStage();
    stageDifficulty = {1, 3, 4, 6};
}

void TournamentManager::OnDestroy() {
    // Only a match started and not yet ended leaves a handler to take back from the round.
    if (!subscribed_) return;
    if (RoundManager* round = Round())
        round->onGameEnd.Remove(Engine::Delegate<void(RoundManager::PlayerList)>::Bind(
            this, &TournamentManager::EndTournamentGame));
}

RoundManager* TournamentManager::Round() {
    if (!roundManager)
        if (GameManager* hub = GameManager::Instance()) roundManager = hub->roundManager;
    return roundManager ? roundManager.Get() : nullptr;
}

bool TournamentManager::CanBuyEntranceFee() const {
    PlayerInfos* infos = PlayerInfos::Instance();
    return infos && infos->Tickets() >= entryFee;
}

void TournamentManager::BuyEntranceFee() {
    // SetTickets adds its argument to the count, hence the minus sign: 5 tickets become 3.
    // Affordability is not checked here; callers ask CanBuyEntranceFee.
    if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetTickets(-entryFee);
}

bool TournamentManager::CanPlayMatch() const {
    if (CanBuyEntranceFee()) return true;
    // The saved stage: the same as `stage` until a match ends, and the badge should not wait
    // for the reload after it.
    PlayerInfos* infos = PlayerInfos::Instance();
    return !ExpensiveTournament() && infos && infos->TournamentStage() > 0;
}

void TournamentManager::StartTournament() {
    RoundManager* round = Round();
    if (!round) {
        Engine::Debug::LogError("TournamentManager: no round to start the stage match");
        return;
    }
    // The clamp keeps a won run in range: stage 4 reads entry 3, difficulty 6. The table itself is
    // filled in Awake.
    const int level = stageDifficulty[static_cast<size_t>(std::clamp(stage, 0, kStageCount - 1))];
    round->TransitionToTournamentGame(level, tournamentAuthorizedMapPacks);
    if (PlayerInfos* infos = PlayerInfos::Instance()) {
        infos->SetTournamentGameCount(1);
        // Stage 4 has no rank slot, so nothing is written for it.
        if (stage < kStageCount) infos->SetTournamentStageRank(stage, kUnfinishedRank);
    }
    const auto handler = Engine::Delegate<void(RoundManager::PlayerList)>::Bind(
        this, &TournamentManager::EndTournamentGame);
    // Removing first keeps a single subscription when a stage is started twice, so one match end
    // is not handled twice.
    round->onGameEnd.Remove(handler);
    round->onGameEnd.Add(handler);
    subscribed_ = true;
}

void TournamentManager::EndTournamentGame(RoundManager::PlayerList players) {
    int rank = kUnfinishedRank;
    // The list is ordered best first, so index 2 means rank 3. If the local player is not in it,
    // the unfinished rank stands.
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i] && players[i]->isLocalPlayer) {
            rank = static_cast<int>(i) + 1;
            break;
        }
    Engine::Debug::Log("TournamentManager: stage " + std::to_string(stage) + " ended, rank " +
                       std::to_string(rank));
    if (PlayerInfos* infos = PlayerInfos::Instance()) {
        if (stage < kStageCount) infos->SetTournamentStageRank(stage, rank);
        // Only the saved stage moves on. The `stage` field keeps the match just played, so the
        // rank above and later reads refer to the same stage until Awake runs again.
        if (rank <= 3) infos->SetTournamentStage(stage + 1);
    }
    if (RoundManager* round = Round())
        round->onGameEnd.Remove(Engine::Delegate<void(RoundManager::PlayerList)>::Bind(
            this, &TournamentManager::EndTournamentGame));
    subscribed_ = false;
}

int TournamentManager::GetLastMatchRank() const {
    PlayerInfos* infos = PlayerInfos::Instance();
    if (!infos) return 0;
    int last = 0;
    // Later stages overwrite earlier ones and zeros are skipped: ranks 1, 2, 5, 0 give 5.
    for (int i = 0; i < kStageCount; ++i)
        if (const int r = infos->GetTournamentStageRank(i); r > 0) last = r;
    return last;
}

bool TournamentManager::IsSecondChanceUsed() const {
    PlayerInfos* infos = PlayerInfos::Instance();
    return infos && infos->IsTournamentSecondChance();
}

bool TournamentManager::IsOver() const {
    return (GetLastMatchRank() > 3 && IsSecondChanceUsed()) || stage >= kStageCount;
}

int TournamentManager::GetTournamentScoreForStage(int stage, int rank) {
    return (10 - rank) * (stage + 1);
}

int TournamentManager::GetTournamentScore() const {
    PlayerInfos* infos = PlayerInfos::Instance();
    if (!infos) return 0;
    int score = 0;
    for (int i = 0; i < kStageCount; ++i)
        if (const int r = infos->GetTournamentStageRank(i); r > 0)
            score += GetTournamentScoreForStage(i, r);
    return score;
}

std::shared_ptr<const LootBoxItem> TournamentManager::GetStageReward(int forStage) const {
    if (rewards.empty()) {
        Engine::Debug::LogError("TournamentManager: no stage rewards authored; no bag to give");
        return nullptr;
    }
    PlayerInfos* infos = PlayerInfos::Instance();
    const int r = infos && forStage >= 0 && forStage < kStageCount
                      ? infos->GetTournamentStageRank(forStage)
                      : 0;
    // A lost stage pays the bag of the stage before it: rank 4 in stage 2 gives index 1, and a
    // loss in stage 0 stays at 0. After a full win stage 4 has no rank, so index 4 is clamped to
    // the last bag.
    const int index = r < 4 ? forStage : std::max(forStage - 1, 0);
    const int last = static_cast<int>(rewards.size()) - 1;
    return rewards[static_cast<size_t>(std::clamp(index, 0, last))];
}

void TournamentManager::SaveTournamentScore() {
    // The setter adds to the trophies already saved, so call this once per run and before the
    // reset.
    if (PlayerInfos* infos = PlayerInfos::Instance())
        infos->SetTournamentTrophies(GetTournamentScore());
}

void TournamentManager::ResetTournament() {
    stage = 0;
    if (PlayerInfos* infos = PlayerInfos::Instance()) infos->ClearTournamentStageProgression();
}

std::string TournamentManager::StageName(int stage) {
    // The result is a localization key, not display text; a won run's stage 4 gets an empty
    // string.
    if (stage < 0 || stage >= kStageCount) return {};
    return kStageNames[stage];
}
