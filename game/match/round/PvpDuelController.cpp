#include "game/match/round/PvpDuelController.h"

#include "engine/core/Engine.h"

bool PvpDuelController::TryStartFromPlayButton() {
    PvpDuelController* controller = Engine::FindFirstObjectByType<PvpDuelController>();
    return controller && controller->TryStart();
}
