/*
 * Decides in Initialize whether safe-area refreshes apply, and then raises an event on request.
 * The flag and the event live in function-local statics, so the state is shared by the whole
 * process and Reset has to return both to their starting state. Until Initialize has found a
 * landscape orientation, RequestAfterFullscreenAdClosed does nothing.
 */
#include "sdk/ads/lifecycle/IosSafeAreaRefresh.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/core/diagnostics/FormatArg.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
constexpr const char* kTag = "IosSafeAreaRefresh";

bool& EnabledFlag() {
    static bool enabled = false;
    return enabled;
}
}  // namespace

bool IosSafeAreaRefresh::Enabled() {
    return EnabledFlag();
}

Engine::Event<>& IosSafeAreaRefresh::Requested() {
    static Engine::Event<> requested;
    return requested;
}

void IosSafeAreaRefresh::Initialize() {
    using ::Zantry::Moxel::Internal::Utils::EngineThreadExecutor;
    // The thread check counts only once the executor is initialized; before that, Initialize goes
    // ahead. A refused call leaves the flag as it was.
    if (EngineThreadExecutor::IsInitialized() && !EngineThreadExecutor::IsMainThread()) {
        AdsLogger::Main().ErrorTag(kTag, InitializeOffMainThreadError);
        return;
    }
    // With all four permissions false, AutoRotation yields false, so only a fixed landscape
    // orientation enables the refresh.
    EnabledFlag() = IsLandscapeOnlyGame(Engine::Screen::orientation(), false, false, false, false);
}

void IosSafeAreaRefresh::RequestAfterFullscreenAdClosed() {
    if (!Enabled() || Requested().Empty()) return;
    Requested().InvokeGuardedWith([](const std::exception* e) {
        AdsLogger::Main().ErrorTagFormat(kTag, "Safe area refresh observer failed: {0}",
                                         {e ? Core::Diagnostics::FormatArg(*e)
                                            : Core::Diagnostics::FormatArg("unknown exception")});
    });
}

bool IosSafeAreaRefresh::IsLandscapeOnlyGame(Engine::ScreenOrientation orientation,
                                             bool landscapeLeft, bool landscapeRight, bool portrait,
                                             bool portraitUpsideDown) {
    switch (orientation) {
        case Engine::ScreenOrientation::LandscapeLeft:
        case Engine::ScreenOrientation::LandscapeRight:
            return true;
        case Engine::ScreenOrientation::AutoRotation:
            // Example: landscapeLeft alone gives true; landscapeLeft with portrait gives false, as
            // does no permission at all.
            return (landscapeLeft || landscapeRight) && !portrait && !portraitUpsideDown;
        default:
            return false;
    }
}

void IosSafeAreaRefresh::Internal::Reset() {
    EnabledFlag() = false;
    Requested().Clear();
}

}  // namespace Zantry::Moxel::Internal::Ads
