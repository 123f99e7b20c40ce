/*
 * Records focus and pause from the engine's callbacks and raises the matching events, with one
 * gate holding back the three frame events while paused.
 */
#include "sdk/core/lifecycle/EngineLifecycleBehaviour.h"

#include "engine/core/Application.h"

namespace Zantry::Moxel::Core::Engine {

EngineLifecycleBehaviour::EngineLifecycleBehaviour()
    : hasFocus_(::Engine::Application::isFocused()),
      pauseState_(::Engine::Application::isPaused()),
      frameGate_(!pauseState_) {}

void EngineLifecycleBehaviour::Update() {
    if (frameGate_) OnUpdate.Invoke();
}

void EngineLifecycleBehaviour::LateUpdate() {
    if (frameGate_) OnLateUpdate.Invoke();
}

void EngineLifecycleBehaviour::FixedUpdate() {
    if (frameGate_) OnFixedUpdate.Invoke();
}

void EngineLifecycleBehaviour::OnApplicationFocus(bool hasFocus) {
    hasFocus_ = hasFocus;
    OnApplicationFocusEvent.Invoke(hasFocus);
}

void EngineLifecycleBehaviour::OnApplicationPause(bool paused) {
    // State and gate change before the event, so a subscriber asking for PauseState() gets the new
    // value.
    pauseState_ = paused;
    frameGate_ = !paused;
    OnApplicationPauseEvent.Invoke(paused);
}

void EngineLifecycleBehaviour::OnApplicationQuit() {
    RaiseQuit();
}

void EngineLifecycleBehaviour::RaiseQuit() {
    if (quitRaised_) return;
    // Set before the call, so a subscriber that raises quit again returns at once.
    quitRaised_ = true;
    OnApplicationQuitEvent.Invoke();
}

}  // namespace Zantry::Moxel::Core::Engine
