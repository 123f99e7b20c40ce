#include "sdk/debugger/DebuggerModule.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/debugger/framework/AccessProcess.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/pages/DebugZOManager.h"
#include "sdk/debugger/pages/PerformanceDisplayManager.h"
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

void DebuggerModule::InitializePerformanceDisplay(const Engine::Template& performanceDisplay) {
    Tools::PerformanceDisplay::PerformanceDisplayManager::Initialize(performanceDisplay);
}

void DebuggerModule::AttachAccessButton(const Engine::Template& accessButton) {
    using Tools::AccessButton::AccessProcess;
    accessButtonTemplate_ = accessButton;
    if (!subscribed_) {
        subscribed_ = true;
        AccessProcess::InstantiateAccessButton().Add(
            Engine::Delegate<void()>::Keyed(this, [this] { CreateAccessButton(); }));
        AccessProcess::DisposeAccessButton().Add(
            Engine::Delegate<void()>::Keyed(this, [this] { DisposeAccessButton(); }));
    }
    AccessProcess::CheckInstantiateButton();
}

void DebuggerModule::OnZantryOrvelStarting() {
    ::Zantry::Moxel::Internal::ZantryOrvel::DebugZOManager::Initialize();
}

void DebuggerModule::DetachAccessButton() {
    using Tools::AccessButton::AccessProcess;
    if (subscribed_) {
        subscribed_ = false;
        const auto key = Engine::Delegate<void()>::Keyed(this, [] {});
        AccessProcess::InstantiateAccessButton().Remove(key);
        AccessProcess::DisposeAccessButton().Remove(key);
    }
    DisposeAccessButton();
}

void DebuggerModule::CreateAccessButton() {
    using Tools::AccessButton::AccessProcess;
    if (AccessProcess::ButtonInstance() || !accessButtonTemplate_.IsSet() ||
        !Engine::Templates::Has(accessButtonTemplate_.name))
        return;
    Engine::GameObject* button = Engine::Instantiate(accessButtonTemplate_);
    if (!button) return;
    // Known at once, before its start runs, so a second create does nothing.
    AccessProcess::ButtonInstance() = button;
    Engine::DontDestroyOnLoad(button);
    Core::ZantryMoxelLogger::Debugger().InfoTag("AccessButton", "Access button shown.");
}

void DebuggerModule::DisposeAccessButton() {
    using Tools::AccessButton::AccessProcess;
    if (Engine::GameObject* button = AccessProcess::ButtonInstance().Get())
        Engine::Object::Destroy(button);
    AccessProcess::ButtonInstance() = {};
}

void RegisterDebuggerHooks() {
    Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene,
                                 "ZantryMoxel.Debugger.Register", &DebuggerModule::Register);
}

}  // namespace Zantry::Moxel::Debugger
