/*
 * Answers a start request through a coroutine on the bridge's component, so the callback never
 * runs inside Initialize itself.
 */
#include "sdk/startup/settings/almedia/NoOpNativeBridge.h"

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"

namespace Zantry::Moxel::Almedia {

namespace {
// Takes onStatus by value: the coroutine frame must own it, as Initialize has returned by the time
// it is called.
Engine::Routine ReportNotAvailable(std::function<void(AlmediaLinkStatus)> onStatus) {
    co_await Engine::NextFrame{};
    if (onStatus) onStatus(AlmediaLinkStatus::NotAvailable);
}
}  // namespace

void NoOpNativeBridge::Initialize(std::function<void(AlmediaLinkStatus)> onStatus) {
    Engine::Debug::Log("No-op bridge: Initialize - reporting NotAvailable.");
    // With the component destroyed no coroutine starts, and onStatus is never called.
    if (auto* behaviour = behaviour_.Get())
        behaviour->StartCoroutine(ReportNotAvailable(std::move(onStatus)));
}

}  // namespace Zantry::Moxel::Almedia
