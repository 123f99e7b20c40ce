/*
 * Keeps the registered debugger module in one process-wide slot and passes SDK calls on to it.
 * Registration and lookup go straight to the slot, while the other methods go through Forward,
 * which drops the call when no module is there.
 */
#include "sdk/startup/settings/DebuggerModuleLocator.h"

#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/startup/settings/ModuleSlot.h"

namespace Zantry::Moxel {

namespace {
// The slot is built on first use, so a module that registers itself during static initialization
// finds it ready whatever the order of the source files. Its messages go out as warnings under
// this class's tag.
ModuleSlot<IDebuggerModule>& Slot() {
    static ModuleSlot<IDebuggerModule> slot([](const std::string& message) {
        Core::ZantryMoxelLogger::Main().WarnTag("DebuggerModuleLocator", message);
    });
    return slot;
}

// The slot is queried on every call, so a replaced or cleared module takes effect from the next
// call.
template <class F>
void Forward(F&& call) {
    if (auto module = Slot().Get()) call(*module);
}
}  // namespace

bool DebuggerModuleLocator::IsRegistered() {
    return Slot().IsRegistered();
}

bool DebuggerModuleLocator::TryGet(std::shared_ptr<IDebuggerModule>& module) {
    return Slot().TryGet(module);
}

void DebuggerModuleLocator::Register(std::shared_ptr<IDebuggerModule> module) {
    Slot().Register(std::move(module));
}

void DebuggerModuleLocator::Clear() {
    Slot().Clear();
}

void DebuggerModuleLocator::TryOpen() {
    Forward([](IDebuggerModule& m) { m.TryOpen(); });
}
void DebuggerModuleLocator::TryClose() {
    Forward([](IDebuggerModule& m) { m.TryClose(); });
}
void DebuggerModuleLocator::InitializePerformanceDisplay(
    const Engine::Template& performanceDisplay) {
    // Capturing by reference is sound because Forward runs the lambda before it returns and
    // doesn't keep it.
    Forward([&](IDebuggerModule& m) { m.InitializePerformanceDisplay(performanceDisplay); });
}
void DebuggerModuleLocator::AttachAccessButton(const Engine::Template& accessButton) {
    Forward([&](IDebuggerModule& m) { m.AttachAccessButton(accessButton); });
}
void DebuggerModuleLocator::DetachAccessButton() {
    Forward([](IDebuggerModule& m) { m.DetachAccessButton(); });
}
void DebuggerModuleLocator::OnZantryOrvelStarting() {
    Forward([](IDebuggerModule& m) { m.OnZantryOrvelStarting(); });
}

}  // namespace Zantry::Moxel
