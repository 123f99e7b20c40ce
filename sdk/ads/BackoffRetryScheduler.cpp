/*
 * Keeps one current scheduler for the ads load policies and runs each delayed callback as a
 * coroutine on it. Awake publishes the component, Create hands it to new retry actions, and
 * DelayAction returns the id under which the running coroutine is stored. The entry leaves the map
 * when the wait ends, just before the callback, or when CancelAction removes it.
 */
#include "sdk/ads/BackoffRetryScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/Guid.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/loading/BackoffRetryAction.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
Engine::Ref<BackoffRetryScheduler>& BehaviourInstance() {
    static Engine::Ref<BackoffRetryScheduler> instance;
    return instance;
}
}  // namespace

BackoffRetryScheduler* BackoffRetryScheduler::Install(Engine::GameObject& host) {
    // A repeated call returns the component already on the host, so waits pending on it stay
    // reachable.
    if (auto* existing = host.GetComponent<BackoffRetryScheduler>()) return existing;
    return host.AddComponent<BackoffRetryScheduler>();
}

BackoffRetryScheduler* BackoffRetryScheduler::Current() {
    return BehaviourInstance().Get();
}

std::unique_ptr<BackoffRetryAction> BackoffRetryScheduler::Create(std::function<void()> callback,
                                                                  const std::string& name,
                                                                  std::vector<float> delays) {
    BackoffRetryScheduler* scheduler = Current();
    // With no live scheduler the action is still built, with a null scheduler and a null life
    // token.
    return std::make_unique<BackoffRetryAction>(scheduler, std::move(callback), name,
                                                std::move(delays),
                                                scheduler ? scheduler->LifeToken() : nullptr);
}

void BackoffRetryScheduler::Awake() {
    BehaviourInstance() = this;
}

void BackoffRetryScheduler::OnDestroy() {
    // If A wakes and then B, destroying A must leave B current, so only the holder of the slot
    // clears it.
    if (BehaviourInstance().Get() == this) BehaviourInstance() = nullptr;
}

float BackoffRetryScheduler::TimeNow() const {
    return Engine::Time::time();
}

std::string BackoffRetryScheduler::DelayAction(float delay, std::function<void()> callback,
                                               const std::string& name) {
    std::string id = Engine::Guid::NewGuid().ToString();
    // The id is both the map key and an argument, since Wait has to erase its own entry.
    _coroutines[id] = StartCoroutine(Wait(id, delay, std::move(callback), name));
    return id;
}

void BackoffRetryScheduler::CancelAction(const std::string& coroutineId) {
    const auto it = _coroutines.find(coroutineId);
    // An id that has already fired or been cancelled is not found, and the call does nothing.
    if (it == _coroutines.end()) return;
    const std::shared_ptr<Engine::Coroutine> coroutine = it->second;
    _coroutines.erase(it);
    StopCoroutine(coroutine);
}

// The parameters are taken by value so that they live in the coroutine frame; references could
// dangle during the wait.
Engine::Routine BackoffRetryScheduler::Wait(std::string id, float delay,
                                            std::function<void()> callback, std::string name) {
    AdsLogger::Main().InfoTagFormat(TAG, "{0} will wait: {1} seconds before callback",
                                    {name, delay});
    co_await Engine::WaitForSecondsRealtime(delay);
    AdsLogger::Main().InfoTag(TAG, name + " calling callback...");
    // Forgotten before the callback: the action's own cancel then finds nothing to stop.
    _coroutines.erase(id);
    if (callback) callback();
}

}  // namespace Zantry::Moxel::Internal::Ads
