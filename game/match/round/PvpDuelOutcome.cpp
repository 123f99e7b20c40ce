/*
 * Picks a duel's rewards from the config passed in and reorders the roster in place.
 */
#include "game/match/round/PvpDuelOutcome.h"

#include "game/match/round/EndGameUI.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/PvpDuelConfig.h"

int PvpDuelOutcome::GetCoins(bool isVictory, const PvpDuelConfig& config) {
    return isVictory ? config.winCoins : config.loseCoins;
}

int PvpDuelOutcome::GetTrophies(bool isVictory, const PvpDuelConfig& config) {
    return isVictory ? config.winTrophies : config.loseTrophies;
}

int PvpDuelOutcome::GetClaimBonusCoins(int coins, const PvpDuelConfig& config) {
    // Only the part above the base amount: 60 coins at multiplier 3 give 120, and at multiplier 1
    // nothing.
    return coins * (config.claimMultiplier - 1);
}

void PvpDuelOutcome::PutWinnerFirst(std::vector<std::shared_ptr<OnlinePlayer>>& players) {
    const int i = EndGameUI::LocalIndex(players);
    if (i <= 0 || i >= static_cast<int>(players.size()) || !players.front()) return;
    if (players[i]->score < players.front()->score) return;
    // A copy of the pointer is kept before the erase removes its slot; the other participants keep
    // their relative order.
    auto local = players[i];
    players.erase(players.begin() + i);
    players.insert(players.begin(), std::move(local));
}
