#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "sdk/ads/loading/IActionDelayer.h"

namespace Engine {
class GameObject;
}

namespace Zantry::Moxel::Internal::Ads {

class BackoffRetryAction;

// Runs the back-off waits of the ads module's load policies in real time (the engine's
// time scale does not slow them) and calls back on the main thread. The SDK host adds it
// to its own persistent object at start-up; the live one is the one every back-off policy
// built afterwards waits with.
class BackoffRetryScheduler final : public Engine::Component, public IActionDelayer {
public:
    static constexpr const char* TAG = "BackoffRetryScheduler";

    BackoffRetryScheduler() = default;
    BackoffRetryScheduler(const BackoffRetryScheduler&) = delete;
    BackoffRetryScheduler& operator=(const BackoffRetryScheduler&) = delete;

    // The host's way to create it: adds the scheduler to `host` unless it has one, and
    // returns the host's scheduler.
    static BackoffRetryScheduler* Install(Engine::GameObject& host);
    // The live scheduler, or none.
    static BackoffRetryScheduler* Current();
    // A back-off action over the live scheduler (an empty delay list: the default steps).
    static std::unique_ptr<BackoffRetryAction> Create(std::function<void()> callback,
                                                      const std::string& name,
                                                      std::vector<float> delays);

    // The engine's scaled game time.
    float TimeNow() const override;
    std::string DelayAction(float delay, std::function<void()> callback,
                            const std::string& name) override;
    void CancelAction(const std::string& coroutineId) override;

    size_t PendingCount() const { return _coroutines.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Wait(std::string id, float delay, std::function<void()> callback,
                         std::string name);

    std::map<std::string, std::shared_ptr<Engine::Coroutine>> _coroutines;
};

}  // namespace Zantry::Moxel::Internal::Ads
