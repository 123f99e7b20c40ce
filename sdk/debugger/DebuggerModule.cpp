#include "sdk/debugger/DebuggerModule.h"

#include <memory>

#include "engine/core/LoadStages.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/startup/settings/DebuggerModuleLocator.h"

namespace Zantry::Moxel::Debugger {

void DebuggerModule::Register() {
    DebuggerModuleLocator::Register(std::make_shared<DebuggerModule>());
}

void DebuggerModule::TryOpen() {
    Debugger::TryOpen();
}
void DebuggerModule::TryClose() {
    Debugger::TryClose();
}

void RegisterDebuggerHooks() {
    Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene,
                                 "ZantryMoxel.Debugger.Register", &DebuggerModule::Register);
}

}  // namespace Zantry::Moxel::Debugger
