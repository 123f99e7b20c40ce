/*
 * Wires an InteractionCapture to the engine's frame loop: Create gives the new component a
 * non-owning pointer, and Update forwards to Tick until Detach clears it.
 */
#include "sdk/replay/engine/InteractionCaptureHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "sdk/replay/engine/InteractionCapture.h"

namespace OstrimEngine {

InteractionCaptureHost* InteractionCaptureHost::Create(InteractionCapture* capture) {
    Engine::GameObject* object = Engine::GameObject::Create(ObjectName);
    object->hideFlags = Engine::HideFlags::HideAndDontSave;
    Engine::World::DontDestroyOnLoad(object);
    auto* host = object->AddComponent<InteractionCaptureHost>();
    // Until this is set the pointer is null, and Update does nothing.
    host->capture_ = capture;
    return host;
}

void InteractionCaptureHost::Update() {
    if (capture_) capture_->Tick();
}

}  // namespace OstrimEngine
