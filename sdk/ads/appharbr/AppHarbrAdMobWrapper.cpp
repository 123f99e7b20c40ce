/*
 * Holds back ad-unit watching until AppHarbr has started. Initialize registers a second completion
 * handler behind the base class's, and Watch then watches at once, parks the keys in _pendingKeys
 * or logs why not, depending on Status(). The completion handler takes the parked keys and watches
 * them only when no error came. Initialize clears whatever was parked, so it has to run before
 * Watch.
 */
#include "sdk/ads/appharbr/AppHarbrAdMobWrapper.h"

#include <memory>

#include "sdk/ads/AdsLogger.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Ads::Internal {

namespace {
using Moxel::Internal::Ads::AdsLogger;
using Handler = Engine::Delegate<void(const std::optional<std::string>&)>;

std::unique_ptr<AppHarbrAdMobWrapper>& Current() {
    static std::unique_ptr<AppHarbrAdMobWrapper> instance;
    return instance;
}
}  // namespace

AppHarbrAdMobWrapper& AppHarbrAdMobWrapper::Instance() {
    auto& instance = Current();
    if (!instance) instance.reset(new AppHarbrAdMobWrapper());
    return *instance;
}

void AppHarbrAdMobWrapper::Internal::Reset() {
    Current().reset();
}

AppHarbrAdMobWrapper::~AppHarbrAdMobWrapper() {
    // The event holds a delegate bound to this object, so it has to be removed here; the base
    // destructor removes only its own handlers.
    Vendor::AppHarbr::AppHarbrSdkCallbacks::OnAppHarbrInitializationComplete().Remove(
        Handler::Bind(this, &AppHarbrAdMobWrapper::OnInitializationComplete));
}

bool AppHarbrAdMobWrapper::Initialize() {
    _pendingKeys.reset();
    auto& complete = Vendor::AppHarbr::AppHarbrSdkCallbacks::OnAppHarbrInitializationComplete();
    const Handler handler = Handler::Bind(this, &AppHarbrAdMobWrapper::OnInitializationComplete);
    // Removed first so that a repeated start leaves one registration, and a refused start leaves
    // none.
    complete.Remove(handler);
    if (!AppHarbrWrapper::Initialize(Vendor::AppHarbr::AdSdk::Admob)) return false;
    // After the base's handler, so the status is already set when this one runs.
    complete.Add(handler);
    return true;
}

void AppHarbrAdMobWrapper::Watch(const std::optional<Moxel::Internal::Ads::AdMobKeys>& keys) {
    switch (Status()) {
        case AppHarbrStatus::Initialized:
            if (keys) WatchAdUnits(keys->interstitialAdUnit, keys->rewardedVideoAdUnit);
            return;
        case AppHarbrStatus::NotInitialized:
            AdsLogger::Main().InfoTag(
                TAG, "AppHarbr is still initializing, watching ad units once it completes.");
            // Only the latest keys are kept, and a call without keys clears the earlier ones.
            _pendingKeys = keys;
            return;
        default:
            AdsLogger::Main().InfoTagFormat(TAG, "Not watching ad units: AppHarbr is {0}.",
                                            {StatusName(Status())});
    }
}

void AppHarbrAdMobWrapper::OnInitializationComplete(const std::optional<std::string>& error) {
    const std::optional<Moxel::Internal::Ads::AdMobKeys> keys = std::move(_pendingKeys);
    // A moved-from optional still holds a value, so it is emptied explicitly; otherwise a later
    // completion would find keys here again.
    _pendingKeys.reset();
    if (!error && keys) WatchAdUnits(keys->interstitialAdUnit, keys->rewardedVideoAdUnit);
}

}  // namespace Zantry::Moxel::Ads::Internal
