#pragma once

#include "engine/core/Object.h"
#include "sdk/core/lifecycle/EngineLifecycleBehaviour.h"
#include "sdk/core/lifecycle/IEngineLifecycleService.h"

namespace Zantry::Moxel::Core::Engine {

// Owns the scene object "EngineLifecycleService" (kept across scene loads) and its relay
// component. It disposes itself at the engine's quitting notification; if that comes
// before the components' quit callbacks, it raises the relay's quit event first, so the
// packages still shut down.
class EngineLifecycleService final : public IEngineLifecycleService {
public:
    static constexpr const char* kObjectName = "EngineLifecycleService";

    EngineLifecycleService();
    ~EngineLifecycleService() override;
    EngineLifecycleService(const EngineLifecycleService&) = delete;
    EngineLifecycleService& operator=(const EngineLifecycleService&) = delete;

    ::Engine::GameObject* LifecycleSceneObject() const override { return object_.Get(); }
    EngineLifecycleBehaviour* Relay() const { return relay_.Get(); }
    bool HasFocus() const override;
    bool PauseState() const override;
    ::Engine::Event<>& OnUpdate() override;
    ::Engine::Event<>& OnLateUpdate() override;
    ::Engine::Event<>& OnFixedUpdate() override;
    ::Engine::Event<bool>& OnApplicationFocusEvent() override;
    ::Engine::Event<bool>& OnApplicationPauseEvent() override;
    ::Engine::Event<>& OnApplicationQuitEvent() override;
    std::shared_ptr<::Engine::Coroutine> StartCoroutine(::Engine::Routine routine) override;
    void StopCoroutine(const std::shared_ptr<::Engine::Coroutine>& routine) override;
    void Dispose() override;

private:
    void OnQuitting();
    void Unsubscribe();

    ::Engine::Ref<::Engine::GameObject> object_;
    ::Engine::Ref<EngineLifecycleBehaviour> relay_;
    bool subscribed_ = false;
    // Stand in for the relay's events once the relay is gone, so callers never hold a
    // dangling event.
    struct DetachedEvents {
        ::Engine::Event<> update, lateUpdate, fixedUpdate, quit;
        ::Engine::Event<bool> focus, pause;
    } detached_;
};

}  // namespace Zantry::Moxel::Core::Engine
