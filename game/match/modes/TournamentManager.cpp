#include "game/match/modes/TournamentManager.h"

#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"

bool TournamentManager::CanPlayMatch() const {
    PlayerInfos* infos = PlayerInfos::Instance();
    if (!infos) return false;
    if (infos->tickets >= entryFee) return true;
    const auto config = RemoteConfig::config;
    const bool expensive =
        config ? config->expensiveTournament : RemoteConfig{}.expensiveTournament;
    return !expensive && infos->tournamentStage > 0;
}
