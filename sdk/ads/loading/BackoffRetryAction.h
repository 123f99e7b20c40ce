#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zantry::Moxel::Internal::Ads {

class IActionDelayer;

// The growing delays of one back-off policy. At most one wait is pending: a DelayCall
// during a wait is absorbed; Start cancels the wait and begins again at the first step.
// The last step repeats for ever. Main thread.
class BackoffRetryAction {
public:
    static const std::vector<float>& DefaultDelays();

    // An empty delay list means the default steps. `delayerLife`, when given, tells whether
    // the delayer (an engine component) still exists.
    BackoffRetryAction(IActionDelayer* actionDelayer, std::function<void()> callback,
                       std::string name, std::vector<float> delays = {},
                       std::shared_ptr<const bool> delayerLife = nullptr);
    ~BackoffRetryAction();
    BackoffRetryAction(const BackoffRetryAction&) = delete;
    BackoffRetryAction& operator=(const BackoffRetryAction&) = delete;

    void DelayCall();
    // Stop, back to the first step, DelayCall.
    void Start();
    void Stop();

    const std::vector<float>& Delays() const { return _delays; }
    const std::string& Name() const { return _name; }
    bool IsWaiting() const { return _coroutineId.has_value(); }
    // The delayer's time from the start of the last step to its callback.
    float LastDelay() const { return _lastDelay; }

private:
    void TriggerCallback();
    IActionDelayer* Delayer() const;
    float TimeNow() const;

    std::vector<float> _delays;
    std::function<void()> _callback;
    std::string _name;
    std::optional<std::string> _coroutineId;
    size_t _currentDelayIndex = 0;
    IActionDelayer* _actionDelayer;
    std::shared_ptr<const bool> _delayerLife;
    float _lastTimeStarted = 0;
    float _lastDelay = 0;
    // Cleared when the action goes away, so a wait that still fires does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Zantry::Moxel::Internal::Ads
