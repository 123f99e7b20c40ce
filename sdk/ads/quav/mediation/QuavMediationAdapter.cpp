/*
 * Runs the start of the Quav client for the ads core and owns the two format adapters. Initialize
 * stores the core's callback, subscribes to the client's start event and then calls the wrapper's
 * Setup in Standalone mode. When the event arrives, the callback runs and the subscription is
 * dropped. The format adapters keep their own client subscriptions, which Dispose removes.
 */
#include "sdk/ads/quav/mediation/QuavMediationAdapter.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/config/IAdsConfigurationProvider.h"
#include "sdk/ads/config/IAdsPrivacyProvider.h"
#include "sdk/ads/quav/QuavSdkCallbacks.h"
#include "sdk/ads/quav/mediation/QuavInterstitialAdapter.h"
#include "sdk/ads/quav/mediation/QuavRewardedVideoAdapter.h"
#include "sdk/ads/quav/mediation/QuavWrapper.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
using InitializedHandler = Engine::Delegate<void(bool)>;
}

QuavMediationAdapter::QuavMediationAdapter()
    : _interstitialAdapter(std::make_shared<QuavInterstitialAdapter>()),
      _rewardedVideoAdapter(std::make_shared<QuavRewardedVideoAdapter>()) {}

// Covers an adapter destroyed before the start event came: the handler captures this and must not
// outlive it.
QuavMediationAdapter::~QuavMediationAdapter() {
    QUAV::QuavSdkCallbacks::OnSdkInitialized().Remove(
        InitializedHandler::Keyed(static_cast<const void*>(this), [](bool) {}));
}

ZantryAdInfo QuavMediationAdapter::BuildAdInfo(const QUAV::QuavAdInfo* adInfo) {
    return BuildQuavAdInfo(adInfo);
}

void QuavMediationAdapter::Initialize(std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
                                      std::function<void()> sdkInitialized) {
    // A missing configuration or privacy provider counts as no consent.
    const auto privacy = configurationProvider ? configurationProvider->GetPrivacyProvider() : nullptr;
    Initialize(privacy && privacy->ExplicitConsentGivenForAds(), std::move(sdkInitialized));
}

void QuavMediationAdapter::Initialize(bool consent, std::function<void()> sdkInitialized) {
    // The callback and the subscription are in place before Setup, so a start event raised during
    // that call would find both.
    _sdkInitializationCallback = std::move(sdkInitialized);
    QUAV::QuavSdkCallbacks::OnSdkInitialized().Add(
        InitializedHandler::Keyed(static_cast<const void*>(this),
                                  [this](bool ok) { OnSdkInitializationCompleted(ok); }),
        "OnSdkInitializationCompleted");
    QuavWrapper::Parameters extraParameters;
    QuavWrapper::Setup(QuavSetupMode::Standalone, consent, &extraParameters);
}

void QuavMediationAdapter::OnSdkInitializationCompleted(bool) {
    // The ads manager goes on after a failed start as after a good one; loads then fail
    // through the plug-in's own events.
    if (_sdkInitializationCallback) _sdkInitializationCallback();
    // Dropped after the first completion, so a later start event does not run the core's callback
    // again.
    QUAV::QuavSdkCallbacks::OnSdkInitialized().Remove(
        InitializedHandler::Keyed(static_cast<const void*>(this), [](bool) {}));
    AdsLogger::Main().InfoTag(TAG, "Quav Sdk is initialized");
}

// Ends the client subscriptions of both formats; the adapters themselves stay alive, as the
// getters share their ownership.
void QuavMediationAdapter::Dispose() {
    _interstitialAdapter->Dispose();
    _rewardedVideoAdapter->Dispose();
}

std::shared_ptr<IInterstitialAdapter> QuavMediationAdapter::GetInterstitialAdapter() {
    return _interstitialAdapter;
}

std::shared_ptr<IRewardedVideoAdapter> QuavMediationAdapter::GetRewardedVideoAdapter() {
    return _rewardedVideoAdapter;
}

}  // namespace Zantry::Moxel::Internal::Ads
