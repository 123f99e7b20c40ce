/*
 * Starts the inventory tutorial when league, saved flag, coins and game count all allow it, and
 * ends it once the steps run past the texts.
 */
#include "game/match/modes/TutoUpgrade.h"

#include "engine/core/Engine.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/PlayerInfos.h"

void TutoUpgrade::Start() {
    if (!leagueManager) leagueManager = Engine::FindFirstObjectByType<LeagueManager>(true);
    PlayerInfos* infos = Infos();
    const LeagueItem* league = leagueManager ? leagueManager->SelectedLeague() : nullptr;
    if (!infos || !league) return;
    // Exactly 50 coins are enough; 49 are not.
    if (league->name != kLeague || infos->HasTriggered(kTrigger) || infos->coins < kRequiredCoins)
        return;
    if (infos->levelId < kFirstMenuGames) return;
    Engine::Debug::Log("TutoUpgrade: start");
    Begin(kInventoryTab);
    infos->SaveTrigger(kTrigger);
    FollowProfile();
}

void TutoUpgrade::NextStep() {
    if (!isTutoActive) return;
    MenuTutorial::NextStep();
    // With three texts, index 3 keeps the tutorial active and index 4 ends it.
    if (tutoStepIndex > static_cast<int>(texts.size())) {
        isTutoActive = false;
        Engine::Debug::Log("TutoUpgrade: done");
    }
}
