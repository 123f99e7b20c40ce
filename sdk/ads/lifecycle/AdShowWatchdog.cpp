/*
 * Runs a per-frame watch over a full-screen show and reports it as lost after ten unbroken focused
 * seconds. Arm starts a coroutine and registers the shared state for focus and pause events; the
 * coroutine also polls the focus each frame, and both update the same timestamp. Disarm only marks
 * and unregisters the state, and the coroutine ends itself on a later frame.
 */
#include "sdk/ads/lifecycle/AdShowWatchdog.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/lifecycle/AdsEngineBehaviour.h"
#include "sdk/ads/lifecycle/IAppCycleListener.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Internal::Ads {

// The watch's state, shared with its routine and registered with the app-cycle relay, so
// neither outlives it unsafely.
struct AdShowWatchdog::State final : IAppCycleListener,
                                     std::enable_shared_from_this<AdShowWatchdog::State> {
    std::string logTag;
    std::function<void(bool)> onTerminalLost;
    int generation = 0;
    bool armed = false;
    bool registered = false;
    // Start of the current unbroken focused stretch; empty while the app is out of focus.
    std::optional<float> focusedSince;
    bool adTookScreen = false;

    static float Now() { return Engine::Time::realtimeSinceStartup(); }

    // A focus loss that begins and ends between two frames would escape the polling in Watch;
    // these events catch it.
    void OnApplicationFocus(bool hasFocus) override {
        if (hasFocus) {
            focusedSince = Now();
        } else {
            adTookScreen = true;
            focusedSince.reset();
        }
    }
    void OnApplicationPause(bool pauseStatus) override { OnApplicationFocus(!pauseStatus); }
    void OnApplicationQuit() override {}

    void Unregister() {
        if (!registered) return;
        registered = false;
        if (AdsEngineBehaviour* host = AdsEngineBehaviour::Current()) host->Unregister(this);
    }

    static Engine::Routine Watch(std::shared_ptr<State> self, int g) {
        while (self->armed && self->generation == g) {
            co_await Engine::NextFrame();
            if (Engine::Application::isFocused()) {
                if (!self->focusedSince)
                    self->focusedSince = Now();
                else if (Now() - *self->focusedSince >= FOCUSED_GRACE_IN_SECONDS)
                    break;
            } else {
                self->focusedSince.reset();
                self->adTookScreen = true;
            }
        }
        // Must come before Unregister: all watches share one state, so an older watch would remove
        // the newer one's registration.
        if (self->generation != g) co_return;
        self->Unregister();
        // A watch disarmed during its last wait can still reach the break above, so armed is
        // tested again.
        if (!self->armed) co_return;
        const bool took = self->adTookScreen;
        // Cleared before the callback, so the owner sees an unarmed watchdog and may arm it again
        // from there.
        self->armed = false;
        AdsLogger::Main().ErrorTagFormat(
            self->logTag,
            "No terminal event within {0}s of continuously focused time after a fullscreen "
            "show - forcing resolution of the lost show (ad took the screen: {1}).",
            {static_cast<int>(FOCUSED_GRACE_IN_SECONDS), took ? "True" : "False"});
        if (self->onTerminalLost) self->onTerminalLost(took);
    }
};

AdShowWatchdog::AdShowWatchdog(std::string logTag, std::function<void(bool)> onTerminalLost)
    : _state(std::make_shared<State>()) {
    _state->logTag = std::move(logTag);
    _state->onTerminalLost = std::move(onTerminalLost);
}

AdShowWatchdog::~AdShowWatchdog() {
    Disarm();
    _state->onTerminalLost = nullptr;
}

void AdShowWatchdog::Arm() {
    const auto platform = Engine::Application::platform();
    if (platform != Engine::RuntimePlatform::Android &&
        platform != Engine::RuntimePlatform::IPhonePlayer)
        return;
    State& s = *_state;
    s.armed = true;
    s.adTookScreen = false;
    // After Disarm and Arm in one frame armed is true again; only this number tells the old watch
    // to end.
    ++s.generation;
    s.focusedSince = State::Now();
    AdsEngineBehaviour& host = AdsEngineBehaviour::Instance();
    host.Register(_state);
    s.registered = true;
    host.InvokeCoroutine(State::Watch(_state, s.generation));
}

void AdShowWatchdog::Disarm() {
    _state->armed = false;
    _state->Unregister();
}

// Only the next Arm clears the flag, so it can still be read after Disarm.
bool AdShowWatchdog::AdTookScreen() const {
    return _state->adTookScreen;
}

bool AdShowWatchdog::IsArmed() const {
    return _state->armed;
}

}  // namespace Zantry::Moxel::Internal::Ads
