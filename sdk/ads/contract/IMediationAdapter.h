#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/startup/settings/MediationType.h"

namespace Zantry::Moxel::Internal::Ads {

class IAdsConfigurationProvider;

// One mediation as the ads core drives it. The adapter may also be an IBannerProvider,
// IInterstitialProvider, IRewardedVideoProvider and Core::IDisposable; the manager looks
// for each by type. Main thread.
class IMediationAdapter {
public:
    using Keys = std::vector<std::pair<std::string, std::string>>;

    virtual ~IMediationAdapter() = default;

    virtual MediationType GetMediationType() const = 0;
    // Starts the mediation SDK. sdkInitialized is called once, on the main thread, when the
    // SDK is ready; no ad loads before that.
    virtual void Initialize(std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
                            std::function<void()> sdkInitialized) = 0;
    virtual void SetConsent(bool consent, bool isCcpaApplicable) = 0;
    // Only ever given a non-empty id.
    virtual void SetUserId(const std::string& userId) = 0;
    // The keys the ads debugger page shows, in the adapter's order; none when it has none.
    virtual std::optional<Keys> GetKeys() = 0;
    virtual std::string GetAdQualitySdkName() = 0;
    virtual std::string GetAdQualitySdkStatus() = 0;
    virtual bool HasDebugger() = 0;
    virtual void ShowDebugger() = 0;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
    virtual void SetMuteAds(bool mute) = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
