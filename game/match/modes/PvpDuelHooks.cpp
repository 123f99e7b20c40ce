#include "game/match/modes/PvpDuelHooks.h"

#include "engine/core/LoadStages.h"
#include "game/match/modes/PvpDuelConfig.h"

void RegisterPvpDuelHooks() {
    Engine::LoadStages::Register(Engine::LoadStage::SubsystemRegistration, "PvpDuel.RecordType",
                                 [] { PvpDuelConfig::RegisterType(); });
    Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene, "PvpDuel.RecordFiller",
                                 [] { PvpDuelConfig::Init(); });
}
