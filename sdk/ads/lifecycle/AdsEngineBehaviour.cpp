/*
 * Keeps one engine component that passes application focus, pause and quit to listeners and runs
 * routines and delayed actions for the module. Instance() creates the component on demand and
 * stores it in a function-local static; OnDestroy empties that slot, so a later Instance() builds
 * a new one. The three application callbacks share Relay, which turns the weak listener list into
 * strong pointers before SafeInvoker gets them. Delayed actions run as a coroutine while the
 * component is active and enabled, and otherwise as a timer task that continues on the main
 * thread.
 */
#include "sdk/ads/lifecycle/AdsEngineBehaviour.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/sys/Tasks.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/entry/SafeInvoker.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
Engine::Ref<AdsEngineBehaviour>& Live() {
    static Engine::Ref<AdsEngineBehaviour> instance;
    return instance;
}
}  // namespace

AdsEngineBehaviour& AdsEngineBehaviour::Instance() {
    if (AdsEngineBehaviour* live = Live().Get()) return *live;
    auto* host = Engine::GameObject::Create(TAG);
    auto* behaviour = host->AddComponent<AdsEngineBehaviour>();
    Live() = behaviour;
    if (Engine::Application::isPlaying()) Engine::Object::DontDestroyOnLoad(host);
    return *behaviour;
}

AdsEngineBehaviour* AdsEngineBehaviour::Current() {
    return Live().Get();
}

void AdsEngineBehaviour::Register(const std::shared_ptr<IAppCycleListener>& listener) {
    if (!listener || IsRegistered(listener.get())) return;
    _appCycleListeners.push_back(listener);
}

void AdsEngineBehaviour::Unregister(const IAppCycleListener* listener) {
    // Expired entries go in the same pass, whichever listener was asked for; a null argument
    // therefore just prunes the list.
    std::erase_if(_appCycleListeners, [listener](const std::weak_ptr<IAppCycleListener>& l) {
        const auto locked = l.lock();
        return !locked || locked.get() == listener;
    });
}

bool AdsEngineBehaviour::IsRegistered(const IAppCycleListener* listener) const {
    return std::any_of(_appCycleListeners.begin(), _appCycleListeners.end(),
                       [listener](const std::weak_ptr<IAppCycleListener>& l) {
                           const auto locked = l.lock();
                           return locked && locked.get() == listener;
                       });
}

size_t AdsEngineBehaviour::ListenerCount() const {
    return std::count_if(_appCycleListeners.begin(), _appCycleListeners.end(),
                         [](const std::weak_ptr<IAppCycleListener>& l) { return !l.expired(); });
}

template <class F>
void AdsEngineBehaviour::Relay(F&& call, const char* name) {
    // Strong references keep the listeners alive until Invoke returns, and working from this copy
    // leaves the member list free to change when a listener registers or unregisters meanwhile.
    std::vector<std::shared_ptr<IAppCycleListener>> live;
    for (const auto& listener : _appCycleListeners)
        if (auto locked = listener.lock()) live.push_back(std::move(locked));
    SafeInvoker::Invoke(live, call, name);
}

void AdsEngineBehaviour::OnApplicationFocus(bool hasFocus) {
    Relay([hasFocus](
              const std::shared_ptr<IAppCycleListener>& l) { l->OnApplicationFocus(hasFocus); },
          "OnApplicationFocus");
}

void AdsEngineBehaviour::OnApplicationPause(bool pauseStatus) {
    Relay([pauseStatus](
              const std::shared_ptr<IAppCycleListener>& l) { l->OnApplicationPause(pauseStatus); },
          "OnApplicationPause");
}

void AdsEngineBehaviour::OnApplicationQuit() {
    Relay([](const std::shared_ptr<IAppCycleListener>& l) { l->OnApplicationQuit(); },
          "OnApplicationQuit");
}

void AdsEngineBehaviour::OnDestroy() {
    // A component that is no longer the stored one must not clear the slot of its successor.
    if (Live().Get() == this) Live() = nullptr;
}

// Both parameters are taken by value so that the coroutine frame owns the action while the wait is
// suspended.
Engine::Routine AdsEngineBehaviour::WaitThenRun(std::function<void()> action, float duration) {
    if (!action) co_return;
    co_await Engine::WaitForSecondsRealtime(duration);
    action();
}

void AdsEngineBehaviour::InvokeAfter(std::function<void()> action, float duration) {
    if (isActiveAndEnabled()) {
        StartCoroutine(WaitThenRun(std::move(action), duration));
        return;
    }
    // A negative duration becomes 0, and fractions of a millisecond are cut off: 1.5 s gives 1500
    // ms, 0.0004 s gives 0.
    const auto delay =
        std::chrono::milliseconds(static_cast<long long>(std::max(0.0f, duration) * 1000.0f));
    Engine::Tasks::Delay(delay).Then(
        [action = std::move(action)](const Engine::Task<void>&) {
            try {
                // An empty action throws on this path, and only after the delay, whereas
                // WaitThenRun ends silently at once.
                if (!action) throw Engine::ArgumentNullException("action");
                action();
            } catch (const std::exception& e) {
                ZantryMoxel::LogException(e);
            }
        },
        Engine::ContinueOn::MainThread);
}

std::shared_ptr<Engine::Coroutine> AdsEngineBehaviour::InvokeCoroutine(Engine::Routine routine) {
    if (!gameObject()->activeInHierarchy() || !enabled()) {
        AdsLogger::Main().WarnTag(
            TAG, "Host was inactive or disabled when starting a coroutine; re-activating it.");
        gameObject()->SetActive(true);
        SetEnabled(true);
    }
    return StartCoroutine(std::move(routine));
}

}  // namespace Zantry::Moxel::Internal::Ads
