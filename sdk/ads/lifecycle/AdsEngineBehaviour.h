#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "sdk/ads/lifecycle/IAppCycleListener.h"

namespace Zantry::Moxel::Internal::Ads {

// The ads module's persistent engine component: relays focus, pause and quit to the
// registered listeners (each guarded), runs the module's frame-spanning routines and
// delayed actions. Listeners are held weakly: one that goes away simply stops hearing.
// Main thread.
class AdsEngineBehaviour final : public Engine::Component {
public:
    static constexpr const char* TAG = "AdsEngineBehaviour";

    AdsEngineBehaviour() = default;
    AdsEngineBehaviour(const AdsEngineBehaviour&) = delete;
    AdsEngineBehaviour& operator=(const AdsEngineBehaviour&) = delete;

    // The live component; without one, a new object "AdsEngineBehaviour" with it, kept
    // across scene loads while the application plays.
    static AdsEngineBehaviour& Instance();
    // The live component, or none; never creates one.
    static AdsEngineBehaviour* Current();

    // Once per listener.
    void Register(const std::shared_ptr<IAppCycleListener>& listener);
    void Unregister(const IAppCycleListener* listener);
    bool IsRegistered(const IAppCycleListener* listener) const;
    size_t ListenerCount() const;

    // Runs action once after `duration` seconds of real time. On an inactive or disabled
    // host a timer task on the main thread does it instead; a failure there goes to crash
    // reporting.
    void InvokeAfter(std::function<void()> action, float duration);
    // Starts the routine here, re-activating the host first when it was inactive or disabled.
    std::shared_ptr<Engine::Coroutine> InvokeCoroutine(Engine::Routine routine);

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    template <class F>
    void Relay(F&& call, const char* name);
    static Engine::Routine WaitThenRun(std::function<void()> action, float duration);

    std::vector<std::weak_ptr<IAppCycleListener>> _appCycleListeners;
};

}  // namespace Zantry::Moxel::Internal::Ads
