/*
 * Starts the MAX SDK with its privacy settings, owns one adapter per configured ad format, and
 * maps SDK records to the types used by the rest of the ads code. The constructor decides which
 * adapters exist; Initialize then applies the settings, subscribes to the SDK's initialized event
 * and starts the SDK. That event stores the country, starts the ad-quality watcher and finally
 * runs the caller's callback. The country lives in a function-level static, so the static mapping
 * functions can read it without an adapter instance.
 */
#include "sdk/ads/max/MaxMediationAdapter.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/appharbr/AppHarbrMaxWrapper.h"
#include "sdk/ads/config/AdsKeys.h"
#include "sdk/ads/config/IAdsConfigurationProvider.h"
#include "sdk/ads/config/IAdsPrivacyProvider.h"
#include "sdk/ads/manager/AdsManager.h"
#include "sdk/ads/max/MaxAdInfo.h"
#include "sdk/ads/max/MaxBannerAdapter.h"
#include "sdk/ads/max/MaxInterstitialAdapter.h"
#include "sdk/ads/max/MaxRewardedVideoAdapter.h"
#include "sdk/ads/max/MaxSdkUtilities.h"
#include "sdk/ads/privacy/FacebookEngineWrapper.h"
#include "sdk/core/diagnostics/DiagnosticsServiceUtils.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

namespace {
using Vendor::AppLovinMax::MaxSdk;
using Vendor::AppLovinMax::MaxSdkCallbacks;
using Harbr = ::Zantry::Moxel::Ads::Internal::AppHarbrMaxWrapper;

// One value for the whole process, shared by all adapter instances. It stays empty until an SDK
// initialization has been reported, and Reset empties it again.
std::optional<std::string>& Country() {
    static std::optional<std::string> country;
    return country;
}

using InitHandler = Engine::Delegate<void(const Vendor::AppLovinMax::SdkConfiguration&)>;
}  // namespace

const std::optional<std::string>& MaxMediationAdapter::CountryCode() {
    return Country();
}

void MaxMediationAdapter::Internal::Reset() {
    Country().reset();
}

MaxMediationAdapter::MaxMediationAdapter(std::shared_ptr<AdsKeys> keys) : _keys(std::move(keys)) {
    if (!_keys || _keys->AdUnits().IsEmpty()) {
        AdsLogger::Main().ErrorTag(TAG, "No AdUnits found for this platform.");
        _hasNoAdUnits = true;
        return;
    }
    const AdUnits& units = _keys->AdUnits();
    // A format with an empty unit id gets no adapter, so its getter returns null and callers have
    // to check for that.
    if (!units.bannerAdUnit.empty())
        _bannerAdapter = std::make_shared<MaxBannerAdapter>(units.bannerAdUnit);
    if (!units.interstitialAdUnit.empty())
        _interstitialAdapter = std::make_shared<MaxInterstitialAdapter>(units.interstitialAdUnit);
    if (!units.rewardedVideoAdUnit.empty())
        _rewardedVideoAdapter =
            std::make_shared<MaxRewardedVideoAdapter>(units.rewardedVideoAdUnit);
}

MaxMediationAdapter::~MaxMediationAdapter() {
    // Bind with the same object and method identifies the handler added in Initialize. Without the
    // removal, an SDK that finishes starting later would call into a destroyed object.
    MaxSdkCallbacks::OnSdkInitializedEvent().Remove(
        InitHandler::Bind(this, &MaxMediationAdapter::OnSdkInitializedEvent));
}

void MaxMediationAdapter::Initialize(
    std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
    std::function<void()> sdkInitialized) {
    _sdkInitialized = std::move(sdkInitialized);
    if (_hasNoAdUnits) {
        // With no ad units the SDK is not started at all, yet the callback still runs, here and
        // before Initialize returns, so a caller waiting for it can go on.
        if (_sdkInitialized) _sdkInitialized();
        return;
    }
    const auto privacy =
        configurationProvider ? configurationProvider->GetPrivacyProvider() : nullptr;
    // A missing configuration or privacy provider counts as no consent and CCPA not applicable.
    const bool consent = privacy && privacy->ExplicitConsentGivenForAds();
    const bool isCcpaApplicable = privacy && privacy->IsCcpaApplicable();
    AdsManager::TriggerMediationInitialization(consent);
    MaxSdk::SetVerboseLogging(Core::Diagnostics::DiagnosticsServiceUtils::AreRuntimeLogsEnabled());
    MaxSdkUtilities::SetLockCurrentOrientation(true);
    MaxSdkUtilities::SetEnableBlackScreenFixes(true);
    // Only ever "true": the SDK's own default keeps its logs.
    if (Core::Diagnostics::DiagnosticsServiceUtils::ShouldDisable3RdPartyLogs())
        MaxSdkUtilities::SetDisableAllLogs(true);
    // Consent and the settings above are handed over before InitializeSdk, so the SDK starts with
    // them in place.
    SetConsent(consent, isCcpaApplicable);
    Harbr::Instance().Initialize();
    // Subscribed before the SDK is started, so its initialized event cannot be missed.
    MaxSdkCallbacks::OnSdkInitializedEvent().Add(
        InitHandler::Bind(this, &MaxMediationAdapter::OnSdkInitializedEvent));
    MaxSdk::InitializeSdk(_keys->AdUnits().ExportToStringList());
}

void MaxMediationAdapter::SetConsent(bool consent, bool isCcpaApplicable) {
    MaxSdk::SetHasUserConsent(consent);
    FacebookEngineWrapper::Instance().SetConsent(consent);
    AdsLogger::Main().InfoTag(TAG, isCcpaApplicable ? "Apply CCPA" : "CCPA not applicable");
    // Do-not-sell applies only where CCPA does and consent is absent: consent false with CCPA true
    // gives true, while consent true, or CCPA false, gives false. MAX and Facebook receive the
    // same two values.
    const bool doNotSell = !consent && isCcpaApplicable;
    MaxSdk::SetDoNotSell(doNotSell);
    FacebookEngineWrapper::Instance().SetDoNotSell(doNotSell);
}

void MaxMediationAdapter::OnSdkInitializedEvent(
    const Vendor::AppLovinMax::SdkConfiguration& configuration) {
    // Leaves the subscription in place when the SDK is not initialized, so a later event can still
    // complete the start.
    if (!MaxSdk::IsInitialized()) return;
    // Stored before OnSdkInitialized, so the caller's callback and the ad infos built from then on
    // already have the country.
    Country() = configuration.CountryCode;
    OnSdkInitialized();
    MaxSdkCallbacks::OnSdkInitializedEvent().Remove(
        InitHandler::Bind(this, &MaxMediationAdapter::OnSdkInitializedEvent));
}

void MaxMediationAdapter::OnSdkInitialized() {
    AdsLogger::Main().InfoTag(TAG, "Max Mediation is initialized");
    // The ads manager's start must not hang on the ad-quality SDK: with it disabled (the
    // usual case) its watcher was never started.
    try {
        Harbr::Instance().Watch(_keys->AdUnits());
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTagFormat(TAG, "AppHarbr could not watch the ad units: {0}", {e});
    } catch (...) {
        AdsLogger::Main().ErrorTag(TAG, "AppHarbr could not watch the ad units: unknown error");
    }
    // Outside the try block, so a watcher failure cannot keep the caller from being told, and an
    // exception from the callback is not logged as an AppHarbr one.
    if (_sdkInitialized) _sdkInitialized();
}

void MaxMediationAdapter::SetUserId(const std::string& userId) {
    MaxSdk::SetUserId(userId);
}

std::optional<IMediationAdapter::Keys> MaxMediationAdapter::GetKeys() {
    // Nullopt means no keys object was given; with one present, unset units are listed with empty
    // strings.
    if (!_keys) return std::nullopt;
    const AdUnits& units = _keys->AdUnits();
    return Keys{{"SDK Key", _keys->maxSdkKey},
                {"Banner Ad Unit ID", units.bannerAdUnit},
                {"Interstitial Ad Unit ID", units.interstitialAdUnit},
                {"Rewarded Video Ad Unit ID", units.rewardedVideoAdUnit}};
}

std::string MaxMediationAdapter::GetAdQualitySdkStatus() {
    return Harbr::StatusName(Harbr::Instance().Status());
}

void MaxMediationAdapter::ShowDebugger() {
    MaxSdk::ShowMediationDebugger();
}

void MaxMediationAdapter::SetMuteAds(bool mute) {
    MaxSdk::SetMuted(mute);
}

// Unsubscribes everything but keeps the adapter pointers, so the getters still return the same
// objects afterwards.
void MaxMediationAdapter::Dispose() {
    MaxSdkCallbacks::OnSdkInitializedEvent().Remove(
        InitHandler::Bind(this, &MaxMediationAdapter::OnSdkInitializedEvent));
    if (_bannerAdapter) _bannerAdapter->DestroyAd();
    if (_interstitialAdapter) _interstitialAdapter->DestroyAd();
    if (_rewardedVideoAdapter) _rewardedVideoAdapter->DestroyAd();
}

std::shared_ptr<IBannerAdapter> MaxMediationAdapter::GetBannerAdapter() {
    return _bannerAdapter;
}

std::shared_ptr<IInterstitialAdapter> MaxMediationAdapter::GetInterstitialAdapter() {
    return _interstitialAdapter;
}

std::shared_ptr<IRewardedVideoAdapter> MaxMediationAdapter::GetRewardedVideoAdapter() {
    return _rewardedVideoAdapter;
}

ZantryAdInfo MaxMediationAdapter::BuildAdInfo(const std::string& adUnit, const MaxAdInfo* adInfo) {
    ZantryAdInfo info;
    // An empty string stands in while the country is unknown.
    info.Country = Country().value_or("");
    if (adInfo) {
        info.WaterfallTestName = adInfo->WaterfallTestName;
        info.WaterfallName = adInfo->WaterfallName;
    }
    // Without an SDK record only the country, the caller's ad unit and, if adInfo exists, the
    // waterfall names are filled; other fields keep their defaults. With a record, the ad unit
    // comes from the record instead.
    if (!adInfo || !adInfo->MaxNativeAdInfo) {
        info.AdUnit = adUnit;
        return info;
    }
    const Vendor::AppLovinMax::AdInfo& record = *adInfo->MaxNativeAdInfo;
    info.Id = record.CreativeIdentifier;
    info.AdUnit = record.AdUnitIdentifier;
    info.AdNetworkName = record.NetworkName;
    info.AdNetworkPlacementId = record.Placement;
    info.NetworkPlacement = record.NetworkPlacement;
    info.MediationAdFormat = record.AdFormat;
    info.Revenue = record.Revenue;
    // The creative identifier fills both Id and Creative.
    info.Creative = record.CreativeIdentifier;
    return info;
}

ZantryErrorAdInfo MaxMediationAdapter::MapToZantryErrorAdInfo(
    const Vendor::AppLovinMax::ErrorInfo& error) {
    // The four values are passed by position, so their order must follow ZantryErrorAdInfo.
    return ZantryErrorAdInfo{error.Code, error.Message, error.MediatedNetworkErrorCode,
                             error.MediatedNetworkErrorMessage};
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
