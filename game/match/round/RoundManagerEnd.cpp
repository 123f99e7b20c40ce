// The closing half of RoundManager: what happens once a match is over for the local player,
// from the podium or defeat scene to the rewards, the end screen and the game-finished
// report.

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/EndGameUI.h"
#include "game/match/round/EndRoundRewards.h"
#include "game/match/round/IBall.h"
#include "game/match/round/IEndRoundCharacter.h"
#include "game/match/round/IEndRoundEffects.h"
#include "game/match/round/LeagueItem.h"
#include "game/match/round/LeagueManager.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/PvpDuelOutcome.h"
#include "game/match/round/RoundManager.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/economy/PlayerLevel.h"
#include "game/shell/economy/SkillTree.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::Ref;
using Zantry::Moxel::EventContextProperties;
using Zantry::Moxel::ZantryMoxel;

namespace {

// The delays add up in two stages: a league match or a duel shows its result 2.0 + 1.0 = 3 s after
// EndRound, a tournament 0.1 + 1.0 = 1.1 s after EndTournamentRound. The loser's camera move lasts
// as long as the result delay, so lengthening it alone would have the result cut in on the shot.
constexpr float kPresentationDelay = 2.0f;
constexpr float kTournamentPresentationDelay = 0.1f;
constexpr float kResultDelay = 1.0f;
constexpr float kLoserShotDuration = 1.0f;

// A local player who is not in the list gets the list's size as index, one past the last entry.
// Callers therefore test the index against the size before using it, and index + 1 still reads as
// a rank: absent from 3 participants gives index 3 and rank 4.
int LocalIndexOf(const RoundManager::PlayerList& players) {
    const int index = EndGameUI::LocalIndex(players);
    if (index == static_cast<int>(players.size()))
        Engine::Debug::LogWarning("RoundManager: the local player is not among the " +
                                  std::to_string(players.size()) +
                                  " participants of the match end; ranked after them");
    return index;
}

// The character is looked up beneath the participant's ball. A null participant, a ball that is
// gone or a ball without a character plays nothing; a null target is passed on as it is.
void PlayEndRoundAnimation(const OnlinePlayer* participant, bool isWinner,
                           Engine::Transform* target) {
    IBall* ball = participant ? participant->ball.Get() : nullptr;
    if (!ball) return;
    if (auto* bowler = ball->gameObject()->GetComponentInChildren<IEndRoundCharacter>(true))
        bowler->PlayEndRoundAnimation(isWinner, target);
}

void PlayEndRoundParticles() {
    if (auto* effects = Engine::FindFirstObjectByType<IEndRoundEffects>(true))
        effects->PlayEndRoundParticles();
}

// Keeps "not learnt" apart from a learnt share that happens to be 0: a missing tree, a missing
// skill and level 0 all give an empty value, and the value is read only from level 1 up.
std::optional<float> LearntShare(const SkillTree* tree, SkillType type) {
    auto skill = tree ? tree->GetSkillInstance(type) : nullptr;
    if (!skill || skill->level <= 0) return std::nullopt;
    return skill->GetCurrentValue();
}

int LevelId() {
    PlayerInfos* infos = PlayerInfos::Instance();
    return infos ? infos->levelId : 0;
}

}  // namespace

// The list comes by value because a duel reorders it here. That reordering has to precede the
// index lookup: the index is captured once and later read as the rank in this same order, 0
// meaning that the local player won.
void RoundManager::EndRound(PlayerList players, bool final) {
    if (isDuelMode) PvpDuelOutcome::PutWinnerFirst(players);
    const int localIndex = LocalIndexOf(players);
    // A league match is counted and paid in one save: a player who quits on the podium
    // keeps both or neither. The podium, the end screen and its count-ups follow on their
    // delays and only show what was saved here.
    std::shared_ptr<const LeagueOutcome> outcome;
    // A duel only counts the match. Its outcome stays null, which is harmless because the result
    // step picks the duel's branch before it looks at the outcome.
    if (isDuelMode) {
        if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetLevelCompleted();
    } else {
        outcome = SettleLeagueMatch(localIndex + 1);
    }
    // The call fires seconds later, so it holds a Ref and tests it in case the manager is gone by
    // then. The list, the index and the outcome are captured by value, as these locals no longer
    // exist at that point.
    Ref<RoundManager> self(this);
    ActionScheduler::DelayedCall(
        kPresentationDelay, gameObject(), [self, players, final, localIndex, outcome] {
            if (self) self->PresentMatchEnd(players, final, false, localIndex, outcome);
        });
}

// Works in two halves: first everything that depends on the state before the match (rewards,
// promotion, old level), then the writes. Moving a write above a read would make the end screen
// start from figures that already include this match. The rank counts from 1.
std::shared_ptr<const RoundManager::LeagueOutcome> RoundManager::SettleLeagueMatch(int rank) {
    auto outcome = std::make_shared<LeagueOutcome>();
    PlayerInfos* infos = PlayerInfos::Instance();
    LeagueItem* league = leagueManager ? leagueManager->SelectedLeague() : nullptr;
    // Without a selected league the rewards keep their default values, but the match is still
    // counted below.
    if (league) {
        EndRoundRewards::SkillShares shares;
        shares.wealth = LearntShare(skillTree.Get(), SkillType::Wealth);
        shares.learner = LearntShare(skillTree.Get(), SkillType::Learner);
        shares.fame = LearntShare(skillTree.Get(), SkillType::Fame);
        outcome->rewards = EndRoundRewards::ForLeague(*league, rank, shares);
    } else {
        Engine::Debug::LogWarning("RoundManager: no selected league; the match pays nothing");
    }
    // The promotion is judged on the balance and the ladder from before this match.
    const int trophiesBefore = infos ? infos->trophies : 0;
    // The balance before the match plus this match's trophies must reach the requirement, and
    // equality is enough: 90 + 10 against 100 promotes, 90 + 9 does not. The next league arrives
    // as a raw pointer, so the ladder is searched for the shared entry, which keeps the league
    // alive for as long as the outcome is held.
    if (LeagueItem* next = leagueManager ? leagueManager->GetNextLockedLeague() : nullptr) {
        if (outcome->rewards.trophies + trophiesBefore >= next->requiredTrophies)
            for (const auto& item : leagueManager->Leagues())
                if (item.get() == next) outcome->promotion = item;
    }
    // Has to be taken before AddExperience below, which is given this match's experience; the end
    // screen receives these three figures as the level before the match.
    if (PlayerLevel* level = playerLevel.Get())
        outcome->levelBefore = EndGameUI::LevelBefore{
            level->playerLevel, level->playerLevelProgression, level->RequiredExperience()};
    Engine::Debug::Log("RoundManager: match over, rank " + std::to_string(rank) + " pays " +
                       std::to_string(outcome->rewards.coins) + " coins, " +
                       std::to_string(outcome->rewards.experience) + " experience, " +
                       std::to_string(outcome->rewards.trophies) + " trophies");

    // The batch lives until the function returns, so the count, the bag progress, the coins, the
    // trophies and the experience all fall within it. Levels are read after SetLevelCompleted, so
    // the comparison with 2 sees the value that holds once this match is counted.
    PlayerInfos::SaveBatch oneSave;
    if (infos) infos->SetLevelCompleted();
    // The first league match after the tutorial always earns its bag.
    const int levelId = LevelId();
    // The first three ranks advance the bag; at level id 2 any rank does. Rank 4 at level id 2
    // earns the bag at once, rank 4 at level id 5 gets no progress.
    if ((rank < 4 || levelId == 2) && infos) {
        std::shared_ptr<const LootBoxItem> bag = league ? league->lootBox : nullptr;
        if (!bag) {
            Engine::Debug::LogWarning("RoundManager: the league has no loot bag");
        } else {
            Engine::Debug::Log("Player loot progression: " +
                               std::to_string(infos->GetLootboxProgressCount(bag->name)));
            // The count is read back after the update instead of being worked out here: a bag is
            // earned when it reads 3 or more, so a count of 2 still waits unless the level id is
            // 2.
            infos->SetLootboxProgressCount(bag->name, 1);
            if (infos->GetLootboxProgressCount(bag->name) > 2 || levelId == 2) outcome->bag = bag;
        }
    }
    // Both setters are handed what the match pays, not a new balance. Without player infos neither
    // is paid, while experience depends only on the player level component.
    if (infos) {
        infos->SetCoins(outcome->rewards.coins);
        infos->SetTrophies(outcome->rewards.trophies);
    }
    if (playerLevel) playerLevel->AddExperience(outcome->rewards.experience);
    return outcome;
}

// Pays nothing and passes no outcome. The count and the onGameEnd listeners run inside this call,
// so listeners have the standing before the podium or defeat scene is presented.
void RoundManager::EndTournamentRound(PlayerList players, bool final) {
    const int localIndex = LocalIndexOf(players);
    Ref<RoundManager> self(this);
    ActionScheduler::DelayedCall(
        kTournamentPresentationDelay, gameObject(), [self, players, final, localIndex] {
            if (self) self->PresentMatchEnd(players, final, true, localIndex, nullptr);
        });
    if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetLevelCompleted();
    onGameEnd.Invoke(players);
}

// Shared by league, duel and tournament endings: it sets up the podium or defeat scene now and
// files the matching result step for later. The outcome may be null for a duel or a tournament.
void RoundManager::PresentMatchEnd(const PlayerList& players, bool final, bool tournament,
                                   int localIndex, std::shared_ptr<const LeagueOutcome> outcome) {
    if (cameraMovement) cameraMovement->Reset();
    if (final) {
        if (podium) podium->SetActive(true);
        if (cameraMovement) cameraMovement->SetTravellingMode(true, true);
        // The list is best first, so only entry 0 gets the winner's animation. An entry beyond the
        // authored podium positions still plays, without a target: with two positions, the third
        // of three finalists gets null.
        for (size_t i = 0; i < players.size(); ++i) {
            const OnlinePlayer* participant = players[i].get();
            if (!participant) continue;
            if (!tournament) {
                const int total =
                    multiplayer ? multiplayer->GetScore(participant->id) : participant->score;
                Engine::Debug::Log("Player " + std::to_string(i) +
                                   " score: " + std::to_string(total));
            }
            Engine::Transform* place =
                i < podiumPositions.size() ? podiumPositions[i].Get() : nullptr;
            PlayEndRoundAnimation(participant, i == 0, place);
        }
    } else {
        if (cameraMovement)
            cameraMovement->MoveToTarget(TargetPreset::RoundEndLoser, kLoserShotDuration, true);
        // An absent local player has an index equal to the size, so the defeat animation is
        // skipped instead of reading past the end.
        if (localIndex < static_cast<int>(players.size()))
            PlayEndRoundAnimation(players[localIndex].get(), false, defeatPosition.Get());
    }

    Ref<RoundManager> self(this);
    ActionScheduler::DelayedCall(kResultDelay, gameObject(),
                                 [self, players, tournament, localIndex, outcome] {
                                     if (!self) return;
                                     // The tournament flag is tested first, then the duel mode as
                                     // it stands when the call fires. A league match is what
                                     // remains, and it needs its outcome.
                                     if (tournament)
                                         self->TournamentResult(players, localIndex);
                                     else if (self->isDuelMode)
                                         self->DuelResult(players, localIndex);
                                     else if (outcome)
                                         self->LeagueResult(players, localIndex, *outcome);
                                 });
}

// The score reported as the player's is the local participant's own total (the winner's
// total would be reported for every player who did not win).
int RoundManager::LocalScore(const PlayerList& players, int localIndex) const {
    if (localIndex < static_cast<int>(players.size()) && players[localIndex])
        return players[localIndex]->score;
    // Reached when the local player is not in the list: the score is asked for by id 0, the local
    // player's id, or is 0 without a roster.
    return multiplayer ? multiplayer->GetScore(0) : 0;
}

// Only shows and reports; the payment was made in SettleLeagueMatch. A missing screen or UI
// manager does not keep the game-finished report from being sent.
void RoundManager::LeagueResult(const PlayerList& players, int localIndex,
                                const LeagueOutcome& outcome) {
    if (uiManager) uiManager->SetHUDActive(false);
    const int rank = localIndex + 1;
    const bool won = localIndex == 0;
    PlayerInfos* infos = PlayerInfos::Instance();
    LeagueItem* league = leagueManager ? leagueManager->SelectedLeague() : nullptr;
    const EndRoundRewards& rewards = outcome.rewards;

    EndGameUI* screen = endGameUI.Get();
    if (screen)
        screen->Show(players, rewards.coins, rewards.experience, rewards.trophies,
                     outcome.levelBefore);
    else
        Engine::Debug::LogWarning("RoundManager: no end screen");

    // The events are added once Show has been called, the promotion ahead of the bag. Without a
    // screen both are dropped, though the coins, trophies and experience stay paid.
    if (outcome.promotion && screen) screen->AddLeaguePromotionEvent(outcome.promotion);
    if (outcome.bag && screen) screen->AddLootBoxEvent(outcome.bag);

    PlayEndRoundParticles();

    // These figures are read after the match was settled, so they describe the player after it.
    // The player_level entry carries the level id of the player infos, not the experience level
    // shown on the end screen.
    const int levelId = LevelId();
    const int score = LocalScore(players, localIndex);
    EventContextProperties context;
    context.Set("player_rank", rank);
    context.Set("player_score", score);
    context.Set("player_level", std::to_string(levelId));
    context.Set("game_mappack", currentMapPack ? currentMapPack->name : std::string("classic"));
    context.Set("league_index", league ? league->rank : 0);
    context.Set("trophies_balance", infos ? infos->trophies : 0);
    ZantryMoxel::OnGameFinished(won, static_cast<float>(score), std::to_string(levelId), context);
}

// There is no end screen here: after the report is sent, the onDuelEnd listeners take over with
// the list. Index 0 counts as a win because EndRound put the winner first.
void RoundManager::DuelResult(const PlayerList& players, int localIndex) {
    if (uiManager) uiManager->SetHUDActive(false);
    LeagueItem* league = leagueManager ? leagueManager->SelectedLeague() : nullptr;
    const int levelId = LevelId();
    EventContextProperties context;
    context.Set("player_rank", localIndex + 1);
    context.Set("player_level", std::to_string(levelId));
    context.Set("game_mode", std::string("pvp_duel"));
    context.Set("league_index", league ? league->rank : 0);
    ZantryMoxel::OnGameFinished(localIndex == 0,
                                static_cast<float>(LocalScore(players, localIndex)),
                                std::to_string(levelId), context);
    onDuelEnd.Invoke(players);
}

// Shows the standing without rewards or level figures, and its report goes out with empty
// properties: no rank, map pack or league.
void RoundManager::TournamentResult(const PlayerList& players, int localIndex) {
    if (uiManager) uiManager->SetHUDActive(false);
    if (endGameUI)
        endGameUI->ShowTournamentEndGame(players);
    else
        Engine::Debug::LogWarning("RoundManager: no end screen");
    PlayEndRoundParticles();
    ZantryMoxel::OnGameFinished(localIndex == 0,
                                static_cast<float>(LocalScore(players, localIndex)),
                                std::to_string(LevelId()), EventContextProperties{});
}
