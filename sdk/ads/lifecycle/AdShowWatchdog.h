#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

// Resolves a full-screen show whose mediation accepted it but never reported its end:
// once the application has been focused for 10 s without a break since arming (or since
// focus came back), the owner's step runs with whether the ad ever took the screen (focus
// lost or application paused during the watch). Each arming is a new generation; an
// older watch ends without resolving. Android and iOS only. Main thread.
class AdShowWatchdog {
public:
    static constexpr float FOCUSED_GRACE_IN_SECONDS = 10.0f;
    static constexpr int LostShowErrorCode = -1;
    static constexpr const char* LostShowErrorMessage =
        "The mediation SDK accepted the show but sent no display, reward or terminal event, and "
        "the app was never interrupted: nothing was displayed.";

    AdShowWatchdog(std::string logTag, std::function<void(bool)> onTerminalLost);
    // Disarms: a pending watch never calls the owner after this.
    ~AdShowWatchdog();
    AdShowWatchdog(const AdShowWatchdog&) = delete;
    AdShowWatchdog& operator=(const AdShowWatchdog&) = delete;

    void Arm();
    void Disarm();
    bool AdTookScreen() const;
    bool IsArmed() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace Zantry::Moxel::Internal::Ads
