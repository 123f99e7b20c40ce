#include "game/match/round/PvpDuelController.h"

#include "engine/core/Engine.h"
#include "game/match/modes/TutoSkills.h"
#include "game/shell/GameManager.h"

bool PvpDuelController::TryStartFromPlayButton() {
    PvpDuelController* controller = Engine::FindFirstObjectByType<PvpDuelController>();
    if (!controller) return false;
    // The skill tutorial leads the player to the skill tree; the play button keeps its own
    // road meanwhile.
    GameManager* hub = GameManager::Instance();
    TutoSkills* skills = hub && hub->tutoSkills ? hub->tutoSkills.Get()
                                                : Engine::FindFirstObjectByType<TutoSkills>();
    if (skills && skills->IsTutorialActive()) return false;
    return controller->TryStart();
}
