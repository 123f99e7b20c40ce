#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

// Resolves a rewarded show as rewarded when the reward arrived and no close followed
// within 60 s of real time. Only the newest arming can resolve. Main thread.
class RewardTerminalFallback {
public:
    static constexpr float TERMINAL_GRACE_IN_SECONDS = 60.0f;

    RewardTerminalFallback(std::string logTag, std::function<void()> onTerminalLost);
    // Disarms: a pending fallback never calls the owner after this.
    ~RewardTerminalFallback();
    RewardTerminalFallback(const RewardTerminalFallback&) = delete;
    RewardTerminalFallback& operator=(const RewardTerminalFallback&) = delete;

    void Arm();
    void Disarm();
    bool IsArmed() const;

private:
    struct State {
        std::string logTag;
        std::function<void()> onTerminalLost;
        int generation = 0;
        bool armed = false;
    };
    static void Resolve(const std::shared_ptr<State>& state, int generation);

    std::shared_ptr<State> _state;
};

}  // namespace Zantry::Moxel::Internal::Ads
