#pragma once

#include <memory>
#include <vector>

struct OnlinePlayer;
struct PvpDuelConfig;

// The duel's result rules.
struct PvpDuelOutcome {
    // A tie goes to the local player.
    static bool IsVictory(int localScore, int rivalScore) { return localScore >= rivalScore; }
    static int GetCoins(bool isVictory, const PvpDuelConfig& config);
    static int GetTrophies(bool isVictory, const PvpDuelConfig& config);
    static int GetClaimBonusCoins(int coins, const PvpDuelConfig& config);
    // Moves the local player to the front when its score reaches the first one's.
    static void PutWinnerFirst(std::vector<std::shared_ptr<OnlinePlayer>>& players);
};
