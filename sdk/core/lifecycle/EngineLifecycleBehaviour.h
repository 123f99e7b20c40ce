#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Zantry::Moxel::Core::Engine {

// Relays the engine's frame, focus, pause and quit callbacks as events, for services that
// are not scene components. Frame events stop while the application is paused. The events
// are plain multicast calls on the main thread: a subscriber's exception ends that call.
class EngineLifecycleBehaviour final : public ::Engine::Component {
public:
    EngineLifecycleBehaviour();

    bool HasFocus() const { return hasFocus_; }
    bool PauseState() const { return pauseState_; }

    ::Engine::Event<> OnUpdate;
    ::Engine::Event<> OnLateUpdate;
    ::Engine::Event<> OnFixedUpdate;
    ::Engine::Event<bool> OnApplicationFocusEvent;
    ::Engine::Event<bool> OnApplicationPauseEvent;
    ::Engine::Event<> OnApplicationQuitEvent;

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Raises the quit event unless it was raised already: the engine's quit callback and
    // its quitting notification may come in either order, and the packages shut down once.
    void RaiseQuit();
    bool QuitRaised() const { return quitRaised_; }

private:
    bool hasFocus_;
    bool pauseState_;
    bool frameGate_ = true;
    bool quitRaised_ = false;
};

}  // namespace Zantry::Moxel::Core::Engine
