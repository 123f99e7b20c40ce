/*
 * Creates a hidden object that outlives scene loads and passes its relay component's state, events
 * and coroutines on to callers. The relay is looked up on each call, because the object can go
 * before the service does; state then comes from the application and events from the detached set.
 * The quitting notification raises the quit event and then disposes the service.
 */
#include "sdk/core/lifecycle/EngineLifecycleService.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Zantry::Moxel::Core::Engine {

namespace {
::Engine::Delegate<void()> QuittingHandler(const EngineLifecycleService* owner,
                                           std::function<void()> fn) {
    // The owner's address is the key, so a handler built around an empty function can remove the
    // one added with the real function.
    return ::Engine::Delegate<void()>::Keyed(static_cast<const void*>(owner), std::move(fn));
}
}  // namespace

EngineLifecycleService::EngineLifecycleService() {
    ::Engine::GameObject* object = ::Engine::GameObject::Create(kObjectName);
    object->hideFlags = ::Engine::HideFlags::HideAndDontSave;
    ::Engine::World::DontDestroyOnLoad(object);
    relay_ = object->AddComponent<EngineLifecycleBehaviour>();
    object_ = object;
    ::Engine::Application::quitting().Add(QuittingHandler(this, [this] { OnQuitting(); }));
    subscribed_ = true;
}

EngineLifecycleService::~EngineLifecycleService() {
    // The handler captures this and must not outlast the service.
    Unsubscribe();
}

void EngineLifecycleService::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ::Engine::Application::quitting().Remove(QuittingHandler(this, [] {}));
}

void EngineLifecycleService::OnQuitting() {
    // Quit comes first, while the relay still exists; a repeat is ignored by the relay.
    if (auto* relay = relay_.Get()) relay->RaiseQuit();
    Dispose();
}

void EngineLifecycleService::Dispose() {
    Unsubscribe();
    // Get() gives null once the object is gone, so a later Dispose does nothing here.
    if (auto* object = object_.Get()) ::Engine::World::Destroy(object, 0.0f);
}

bool EngineLifecycleService::HasFocus() const {
    auto* relay = relay_.Get();
    return relay ? relay->HasFocus() : ::Engine::Application::isFocused();
}

bool EngineLifecycleService::PauseState() const {
    auto* relay = relay_.Get();
    return relay ? relay->PauseState() : ::Engine::Application::isPaused();
}

::Engine::Event<>& EngineLifecycleService::OnUpdate() {
    // A subscriber added after the relay has gone lands on an event that nothing here raises.
    auto* relay = relay_.Get();
    return relay ? relay->OnUpdate : detached_.update;
}
::Engine::Event<>& EngineLifecycleService::OnLateUpdate() {
    auto* relay = relay_.Get();
    return relay ? relay->OnLateUpdate : detached_.lateUpdate;
}
::Engine::Event<>& EngineLifecycleService::OnFixedUpdate() {
    auto* relay = relay_.Get();
    return relay ? relay->OnFixedUpdate : detached_.fixedUpdate;
}
::Engine::Event<bool>& EngineLifecycleService::OnApplicationFocusEvent() {
    auto* relay = relay_.Get();
    return relay ? relay->OnApplicationFocusEvent : detached_.focus;
}
::Engine::Event<bool>& EngineLifecycleService::OnApplicationPauseEvent() {
    auto* relay = relay_.Get();
    return relay ? relay->OnApplicationPauseEvent : detached_.pause;
}
::Engine::Event<>& EngineLifecycleService::OnApplicationQuitEvent() {
    auto* relay = relay_.Get();
    return relay ? relay->OnApplicationQuitEvent : detached_.quit;
}

std::shared_ptr<::Engine::Coroutine> EngineLifecycleService::StartCoroutine(
    ::Engine::Routine routine) {
    auto* relay = relay_.Get();
    // Null tells the caller that the routine was not started.
    return relay ? relay->StartCoroutine(std::move(routine)) : nullptr;
}

void EngineLifecycleService::StopCoroutine(const std::shared_ptr<::Engine::Coroutine>& routine) {
    if (auto* relay = relay_.Get()) relay->StopCoroutine(routine);
}

}  // namespace Zantry::Moxel::Core::Engine
