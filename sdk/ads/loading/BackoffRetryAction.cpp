/*
 * Steps through a list of delays and runs a callback after each one, waiting through an
 * IActionDelayer. DelayCall takes the current step and moves the index on; a step of 0 calls back
 * synchronously, a longer one stores the identifier of the pending wait. That identifier is the
 * only sign of a wait: DelayCall returns early while it is set, and Stop clears it.
 * TriggerCallback is the common end of both routes.
 */
#include "sdk/ads/loading/BackoffRetryAction.h"

#include "engine/core/Time.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/BackoffRetryScheduler.h"
#include "sdk/ads/loading/IActionDelayer.h"

namespace Zantry::Moxel::Internal::Ads {

const std::vector<float>& BackoffRetryAction::DefaultDelays() {
    static const std::vector<float> delays{0, 1, 2, 4, 8, 15, 30, 60};
    return delays;
}

// The list is never empty after this, which is what lets DelayCall index it unchecked.
BackoffRetryAction::BackoffRetryAction(IActionDelayer* actionDelayer,
                                       std::function<void()> callback, std::string name,
                                       std::vector<float> delays,
                                       std::shared_ptr<const bool> delayerLife)
    : _delays(delays.empty() ? DefaultDelays() : std::move(delays)),
      _callback(std::move(callback)),
      _name(std::move(name)),
      _actionDelayer(actionDelayer),
      _delayerLife(std::move(delayerLife)) {}

BackoffRetryAction::~BackoffRetryAction() {
    *_alive = false;
    Stop();
}

IActionDelayer* BackoffRetryAction::Delayer() const {
    if (_delayerLife && !*_delayerLife) return nullptr;
    return _actionDelayer;
}

float BackoffRetryAction::TimeNow() const {
    if (IActionDelayer* delayer = Delayer()) return delayer->TimeNow();
    return Engine::Time::time();
}

void BackoffRetryAction::DelayCall() {
    if (_coroutineId) return;
    const float delay = _delays[_currentDelayIndex];
    // The index stops at the last entry: with the 8 default steps it stays at 7, so 60 repeats. It
    // moves even if the wait is then dropped for lack of a delayer.
    if (_currentDelayIndex + 1 < _delays.size()) ++_currentDelayIndex;
    _lastTimeStarted = TimeNow();
    if (delay <= 0) {
        TriggerCallback();
        return;
    }
    IActionDelayer* delayer = Delayer();
    if (!delayer) {
        // Without the scheduler no wait can run: the retry is dropped, not run early.
        AdsLogger::Main().ErrorTag(BackoffRetryScheduler::TAG,
                                   _name + " cannot wait: no BackoffRetryScheduler exists.");
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _coroutineId = delayer->DelayAction(
        delay,
        [this, alive] {
            if (const auto a = alive.lock(); a && *a) TriggerCallback();
        },
        _name);
}

void BackoffRetryAction::Start() {
    Stop();
    _currentDelayIndex = 0;
    DelayCall();
}

void BackoffRetryAction::Stop() {
    if (!_coroutineId) return;
    const std::string id = std::move(*_coroutineId);
    _coroutineId.reset();
    if (IActionDelayer* delayer = Delayer()) delayer->CancelAction(id);
}

void BackoffRetryAction::TriggerCallback() {
    // Stopped first so that the load may schedule the next step itself.
    Stop();
    // Taken before the callback, because a DelayCall made inside it overwrites _lastTimeStarted.
    _lastDelay = TimeNow() - _lastTimeStarted;
    if (_callback) _callback();
}

}  // namespace Zantry::Moxel::Internal::Ads
