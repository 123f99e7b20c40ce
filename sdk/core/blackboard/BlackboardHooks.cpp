/*
 * Hands Blackboard::Bootstrap to the engine's load stages, so the folder is looked up at
 * AfterCodeLoad, before later stages run.
 */
#include "sdk/core/blackboard/BlackboardHooks.h"

#include "engine/core/LoadStages.h"
#include "sdk/core/blackboard/Blackboard.h"

namespace Zantry::Moxel::Common {

void RegisterBlackboardHooks() {
    ::Engine::LoadStages::Register(::Engine::LoadStage::AfterCodeLoad,
                                   "ZantryMoxel.Blackboard.Bootstrap", &Blackboard::Bootstrap);
}

}  // namespace Zantry::Moxel::Common
