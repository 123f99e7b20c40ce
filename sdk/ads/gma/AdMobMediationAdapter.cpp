/*
 * Wires the Google Mobile Ads SDK into the ads manager: the constructor builds the format adapters
 * from the ad unit ids, and Initialize applies privacy settings and starts the SDK. The SDK's
 * answer is queued to the main thread and ends in OnSdkInitialized, which runs the caller's
 * callback. Consent goes through SetConsent to two places, the request builder that the format
 * adapters share and the mediated networks. Initialize has to set the GDPR flag before it calls
 * SetConsent, and both have to come before the SDK starts.
 */
#include "sdk/ads/gma/AdMobMediationAdapter.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/appharbr/AppHarbrAdMobWrapper.h"
#include "sdk/ads/config/IAdsConfigurationProvider.h"
#include "sdk/ads/config/IAdsPrivacyProvider.h"
#include "sdk/ads/gma/AdMobAdInfoAdapter.h"
#include "sdk/ads/gma/AdMobBannerAdapter.h"
#include "sdk/ads/gma/AdMobCallbackGuard.h"
#include "sdk/ads/gma/AdMobInterstitialAdapter.h"
#include "sdk/ads/gma/AdMobNetworkConsent.h"
#include "sdk/ads/gma/AdMobRewardedVideoAdapter.h"
#include "sdk/ads/manager/AdsManager.h"
#include "sdk/ads/privacy/FacebookEngineWrapper.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

namespace {
namespace Gma = Vendor::GoogleMobileAds;
using Harbr = ::Zantry::Moxel::Ads::Internal::AppHarbrAdMobWrapper;
using RefreshConfig = ::Zantry::Moxel::Ads::Internal::AdMobBannerRefreshConfig;
}  // namespace

// Missing optionals become default records, so absent keys behave like empty ad unit ids. A format
// without an ad unit gets no adapter and its getter returns null, which callers must expect.
AdMobMediationAdapter::AdMobMediationAdapter(std::optional<AdMobKeys> keys, bool usePreloader,
                                             bool useRefreshPlugin,
                                             std::optional<AdMobConfig> config,
                                             std::optional<RefreshConfig> refreshConfig)
    : _keys(keys.value_or(AdMobKeys{})), _requestBuilder(std::make_shared<AdMobRequestBuilder>()) {
    const AdMobConfig buffers = config.value_or(AdMobConfig{});
    const RefreshConfig refresh = refreshConfig.value_or(RefreshConfig{});
    // The banner has three outcomes: an empty id is logged and disables banners, a usable id
    // builds the adapter, and an id that HasBannerAdUnit rejects, such as "off", disables banners
    // without a log line.
    if (_keys.bannerAdUnit.empty()) {
        AdsLogger::Main().WarnTag(
            TAG, "No AdMob banner ad unit found for this platform: banners are disabled.");
    } else if (_keys.HasBannerAdUnit()) {
        const std::string unit = _keys.bannerAdUnit;
        // The view factory captures its values by copy and calls a static method, so it holds no
        // pointer to this object and still works if the banner adapter outlives it.
        _bannerAdapter = std::make_shared<AdMobBannerAdapter>(
            unit, _requestBuilder, useRefreshPlugin,
            [unit, useRefreshPlugin, refresh] { return CreateBannerView(unit, useRefreshPlugin, refresh); });
    }
    // A missing fullscreen unit is logged as an error, where a missing banner is only a warning.
    // BufferSize replaces zero and negative sizes: 0 and -5 both give 3, while 2 stays 2.
    if (_keys.interstitialAdUnit.empty())
        AdsLogger::Main().ErrorTag(TAG, "No AdMob interstitial ad unit found for this platform.");
    else
        _interstitialAdapter = std::make_shared<AdMobInterstitialAdapter>(
            _keys.interstitialAdUnit, _requestBuilder, usePreloader,
            AdMobConfig::BufferSize(buffers.interstitialBufferSize));
    if (_keys.rewardedVideoAdUnit.empty())
        AdsLogger::Main().ErrorTag(TAG, "No AdMob rewarded video ad unit found for this platform.");
    else
        _rewardedVideoAdapter = std::make_shared<AdMobRewardedVideoAdapter>(
            _keys.rewardedVideoAdUnit, _requestBuilder, usePreloader,
            AdMobConfig::BufferSize(buffers.rewardedVideoBufferSize));
}

AdMobMediationAdapter::~AdMobMediationAdapter() = default;

// Static because the banner adapter's factory calls it without an owner. Both kinds of view get
// the same size and the bottom position; refreshConfig is read only for the refreshing kind.
std::unique_ptr<IAdMobBannerView> AdMobMediationAdapter::CreateBannerView(
    const std::string& adUnitId, bool useRefreshPlugin, const RefreshConfig& refreshConfig) {
    // The size is worked out on each call from the current orientation, so a view created after a
    // rotation gets the size for the new orientation.
    const auto size =
        Gma::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(Gma::AdSize::FullWidth);
    if (useRefreshPlugin)
        return std::make_unique<AdMobRefreshBannerView>(adUnitId, size, Gma::AdPosition::Bottom,
                                                        refreshConfig.ToPluginConfiguration());
    return std::make_unique<AdMobStandardBannerView>(adUnitId, size, Gma::AdPosition::Bottom);
}

void AdMobMediationAdapter::Initialize(
    std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
    std::function<void()> sdkInitialized) {
    // The flag is never cleared, so a second call is refused even after Dispose. The callback of
    // the refused call is dropped and never runs.
    if (_initializationStarted) {
        AdsLogger::Main().WarnTag(TAG,
                                  "Initialize called more than once; ignoring the duplicate call.");
        return;
    }
    _sdkInitialized = std::move(sdkInitialized);
    _initializationStarted = true;
    // Without a configuration provider or a privacy provider every answer falls back to false and
    // the country to an empty string. Consent is then false with CCPA not applying, so requests
    // carry npa=1 but no rdp.
    const auto privacy =
        configurationProvider ? configurationProvider->GetPrivacyProvider() : nullptr;
    // Must be set before SetConsent below, which reads it when it passes consent to the networks.
    _isGdprApplicable = privacy && privacy->IsGdprApplicable();
    // CountryCode is static, so the value is shared by every ad record built afterwards and not
    // tied to this adapter.
    AdMobAdInfoAdapter::CountryCode = privacy ? privacy->CountryCode().value_or("") : "";
    const bool consent = privacy && privacy->ExplicitConsentGivenForAds();
    const bool isCcpaApplicable = privacy && privacy->IsCcpaApplicable();
    // Runs before the SDK starts, so the networks and the request builder already hold the
    // player's choice when the first ad is asked for.
    SetConsent(consent, isCcpaApplicable);
    AdsManager::TriggerMediationInitialization(consent);
    Harbr::Instance().Initialize();
    // The request configuration and the application-wide switches are set ahead of
    // MobileAds::Initialize, so they are in force from the start; the tests pin this order.
    Gma::RequestConfiguration configuration;
    configuration.TagForChildDirectedTreatment = Gma::RequestConfiguration::Tag::False;
    configuration.TagForUnderAgeOfConsent = Gma::RequestConfiguration::Tag::False;
    Gma::MobileAds::SetRequestConfiguration(configuration);
    Gma::MobileAds::DisableSDKCrashReporting();
    Gma::MobileAds::SetiOSAppPauseOnBackground(true);
    // The SDK keeps the completion lambda for as long as it likes, so the raw this pointer travels
    // with a weak token that expires together with the adapter.
    const std::weak_ptr<bool> alive = _alive;
    Gma::MobileAds::Initialize([this, alive](const Gma::InitializationStatus& status) {
        QueueOnMain(alive, TAG, "OnSdkInitialized", [this, status] { OnSdkInitialized(status); });
    });
}

void AdMobMediationAdapter::OnSdkInitialized(const Gma::InitializationStatus& status) {
    // Dispose leaves the object alive, so the weak token alone does not stop a late answer; this
    // flag does.
    if (_disposed) return;
    if (status.AdapterStatusMap)
        for (const auto& [name, adapter] : *status.AdapterStatusMap)
            AdsLogger::Main().InfoTagFormat(
                TAG, "Adapter {0}: {1} ({2}, {3}ms)",
                {name,
                 adapter.InitializationState == Gma::AdapterStatus::State::Ready ? "Ready"
                                                                                 : "NotReady",
                 adapter.Description, adapter.Latency});
    AdsLogger::Main().InfoTag(TAG, "Google Mobile Ads SDK initialized.");
    // The ads manager's start must not hang on the ad-quality SDK.
    RunGuarded(TAG, "AppHarbr Watch", [this] { Harbr::Instance().Watch(_keys); });
    // The callback is moved out and the member cleared before the call. It can run only once, and
    // a callback that calls Dispose does not destroy the function that is still running.
    auto callback = std::move(_sdkInitialized);
    _sdkInitialized = nullptr;
    if (callback) callback();
}

// Initialize calls this once, and later changes of consent can come here directly. Before
// Initialize the GDPR flag is still false, so the networks are told that the regulation does not
// apply.
void AdMobMediationAdapter::SetConsent(bool consent, bool isCcpaApplicable) {
    _requestBuilder->SetConsent(consent, isCcpaApplicable);
    AdMobNetworkConsent::Apply(consent, isCcpaApplicable, _isGdprApplicable,
                               &FacebookEngineWrapper::Instance());
}

// Always returns a value with the three entries in this fixed order; a missing id appears as an
// empty string and is not left out.
std::optional<IMediationAdapter::Keys> AdMobMediationAdapter::GetKeys() {
    return Keys{{"Banner Ad Unit Id", _keys.bannerAdUnit},
                {"Interstitial Ad Unit Id", _keys.interstitialAdUnit},
                {"Rewarded Video Ad Unit Id", _keys.rewardedVideoAdUnit}};
}

std::string AdMobMediationAdapter::GetAdQualitySdkStatus() {
    return Harbr::StatusName(Harbr::Instance().Status());
}

void AdMobMediationAdapter::ShowDebugger() {
    // The lambda captures nothing, so it may run after the adapter is gone. A null error means the
    // inspector closed normally.
    Gma::MobileAds::OpenAdInspector([](const Gma::AdError* error) {
        if (error)
            AdsLogger::Main().WarnTag(TAG, "Ad Inspector closed with an error: " + error->GetMessage());
    });
}

void AdMobMediationAdapter::SetMuteAds(bool mute) {
    Gma::MobileAds::SetApplicationMuted(mute);
}

// Drops the callback and sets the flag first, so an SDK answer that comes later does nothing. The
// format adapters are told to destroy their ads but stay owned, so the getters still return them.
void AdMobMediationAdapter::Dispose() {
    _sdkInitialized = nullptr;
    _disposed = true;
    if (_bannerAdapter) _bannerAdapter->DestroyAd();
    if (_interstitialAdapter) _interstitialAdapter->DestroyAd();
    if (_rewardedVideoAdapter) _rewardedVideoAdapter->DestroyAd();
}

std::shared_ptr<IBannerAdapter> AdMobMediationAdapter::GetBannerAdapter() {
    return _bannerAdapter;
}

std::shared_ptr<IInterstitialAdapter> AdMobMediationAdapter::GetInterstitialAdapter() {
    return _interstitialAdapter;
}

std::shared_ptr<IRewardedVideoAdapter> AdMobMediationAdapter::GetRewardedVideoAdapter() {
    return _rewardedVideoAdapter;
}

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
