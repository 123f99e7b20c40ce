#include "game/match/modes/PvpDuelHooks.h"

#include "engine/core/LoadStages.h"
#include "game/match/round/PvpDuelConfig.h"

void RegisterPvpDuelHooks() {
    // At once: the configuration loaded at start-up is read in the first load stage, and a
    // record type registered after that read is skipped there.
    PvpDuelConfig::RegisterType();
    Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene, "PvpDuel.RecordFiller",
                                 [] { PvpDuelConfig::Init(); });
}
