/*
 * Puts one named callback on the load-stage list; running that stage makes the enhanced-touch
 * reader the source factory.
 */
#include "sdk/replay/engine/OstrimEngineHooks.h"

#include "engine/core/LoadStages.h"
#include "sdk/replay/engine/InputSystemTouchSource.h"

namespace OstrimEngine {

void RegisterOstrimEngineHooks() {
    Engine::LoadStages::Register(Engine::LoadStage::SubsystemRegistration,
                                 "OstrimEngine.InputSystemTouchSource",
                                 &InputSystemTouchSource::Register);
}

}  // namespace OstrimEngine
