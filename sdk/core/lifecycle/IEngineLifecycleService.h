#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "sdk/core/IDisposable.h"

namespace Zantry::Moxel::Core::Engine {

// Frame, focus, pause and quit events of one hidden persistent relay object, for
// services that are not scene components. Main thread only.
class IEngineLifecycleService : public IDisposable {
public:
    // Null once the object is gone.
    virtual ::Engine::GameObject* LifecycleSceneObject() const = 0;
    virtual bool HasFocus() const = 0;
    virtual bool PauseState() const = 0;
    virtual ::Engine::Event<>& OnUpdate() = 0;
    virtual ::Engine::Event<>& OnLateUpdate() = 0;
    virtual ::Engine::Event<>& OnFixedUpdate() = 0;
    virtual ::Engine::Event<bool>& OnApplicationFocusEvent() = 0;
    virtual ::Engine::Event<bool>& OnApplicationPauseEvent() = 0;
    virtual ::Engine::Event<>& OnApplicationQuitEvent() = 0;
    virtual std::shared_ptr<::Engine::Coroutine> StartCoroutine(::Engine::Routine routine) = 0;
    virtual void StopCoroutine(const std::shared_ptr<::Engine::Coroutine>& routine) = 0;
};

}  // namespace Zantry::Moxel::Core::Engine
