/*
 * Runs a callback when an armed show gets no Disarm within the grace period. Arm hands
 * AdsEngineBehaviour a delayed action that carries the generation number of that arming; Resolve
 * acts only if the state is still armed and the number is still current.
 */
#include "sdk/ads/lifecycle/RewardTerminalFallback.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/lifecycle/AdsEngineBehaviour.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Internal::Ads {

RewardTerminalFallback::RewardTerminalFallback(std::string logTag,
                                               std::function<void()> onTerminalLost)
    : _state(std::make_shared<State>()) {
    _state->logTag = std::move(logTag);
    _state->onTerminalLost = std::move(onTerminalLost);
}

RewardTerminalFallback::~RewardTerminalFallback() {
    _state->armed = false;
    _state->onTerminalLost = nullptr;
}

void RewardTerminalFallback::Arm() {
    _state->armed = true;
    // Timers are not cancelled, only outdated: after one Arm at generation 1 and another at 2, the
    // first timer finds 2 != 1 and returns.
    const int generation = ++_state->generation;
    std::weak_ptr<State> weak = _state;
    AdsEngineBehaviour::Instance().InvokeAfter(
        [weak, generation] {
            if (const auto state = weak.lock()) Resolve(state, generation);
        },
        TERMINAL_GRACE_IN_SECONDS);
}

void RewardTerminalFallback::Disarm() {
    _state->armed = false;
}

bool RewardTerminalFallback::IsArmed() const {
    return _state->armed;
}

void RewardTerminalFallback::Resolve(const std::shared_ptr<State>& state, int generation) {
    if (!state->armed || state->generation != generation) return;
    // Cleared before the callback, which may therefore call Arm again without its new arming being
    // wiped.
    state->armed = false;
    AdsLogger::Main().ErrorTagFormat(state->logTag,
                                     "No terminal event within {0}s of the reward event - forcing "
                                     "resolution of the lost show with the earned reward.",
                                     {static_cast<int>(TERMINAL_GRACE_IN_SECONDS)});
    if (state->onTerminalLost) state->onTerminalLost();
}

}  // namespace Zantry::Moxel::Internal::Ads
