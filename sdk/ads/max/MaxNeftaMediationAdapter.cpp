/*
 * Puts a second MAX ad unit beside the primary one for interstitial and rewarded ads and lets one
 * controller per format decide when either loads. The constructor creates the Nefta wrapper and
 * the second format adapters, Initialize pairs them up before the base class starts MAX,
 * OnSdkInitialized begins loading and Dispose winds it down. The wrapper doubles as the switch:
 * while it is null, no revenue handler is added and no controller is built. The key record is
 * shared with the base class, which is how the second unit ids reach the SDK start.
 */
#include "sdk/ads/max/MaxNeftaMediationAdapter.h"

#include <vector>

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/config/AdsKeys.h"
#include "sdk/ads/max/MaxInterstitialAdapter.h"
#include "sdk/ads/max/MaxNeftaWrapper.h"
#include "sdk/ads/max/MaxRewardedVideoAdapter.h"
#include "sdk/ads/max/MaxSdkUtilities.h"
#include "sdk/ads/nefta/NeftaAdController.h"
#include "sdk/ads/nefta/NeftaAdRequest.h"
#include "sdk/ads/nefta/NeftaConfiguration.h"
#include "sdk/ads/nefta/NeftaInsightsDispatcher.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

namespace {
using ::Vendor::AppLovinMax::MaxSdkCallbacks;
using RevenueHandler =
    Engine::Delegate<void(const std::string&, const ::Vendor::AppLovinMax::AdInfo&)>;

// One format's pair: the second unit's id goes into the key record, both format objects
// stop reloading by themselves, and a controller drives them through two tracks.
template <class Adapter, class SetSecondUnit>
std::unique_ptr<Ads::Nefta::NeftaAdController> PairUnits(
    const std::shared_ptr<Adapter>& primary, const std::shared_ptr<Adapter>& second,
    const std::shared_ptr<MaxNeftaWrapper>& wrapper, std::vector<std::string>& unitIds,
    SetSecondUnit setSecondUnit) {
    // Returns before anything is changed, so an unpaired format keeps its own reloading and its
    // ids stay out of the list. The null result is what OnSdkInitialized and Dispose test for.
    if (!primary || !second) return nullptr;
    setSecondUnit(second->AdUnitId());
    unitIds.push_back(primary->AdUnitId());
    unitIds.push_back(second->AdUnitId());
    // Both units are switched over, since a format object that still reloaded by itself would load
    // beside the controller.
    for (const auto& adapter : {primary, second}) {
        adapter->DisableAutoReload();
        adapter->RouteOutsideLoadsThroughDefault();
    }
    // The primary unit becomes the first request and the Nefta unit the second; the two share one
    // wrapper.
    return std::make_unique<Ads::Nefta::NeftaAdController>(
        std::make_shared<NeftaAdRequest>(primary, wrapper),
        std::make_shared<NeftaAdRequest>(second, wrapper));
}
}  // namespace

MaxNeftaMediationAdapter::MaxNeftaMediationAdapter(
    std::shared_ptr<AdsKeys> keys,
    const ::Zantry::Moxel::Ads::Internal::NeftaConfiguration& neftaConfig)
    : MaxMediationAdapter(std::move(keys)), _neftaAppId(neftaConfig.GetAppId()) {
    // Leaving here keeps the wrapper and both second adapters null, and the object then behaves
    // like its base class.
    if (_neftaAppId.empty()) {
        AdsLogger::Main().ErrorTag(TAG, "Nefta is enabled but no app ID is configured.");
        return;
    }
    _neftaWrapper = std::make_shared<MaxNeftaWrapper>(_neftaAppId);
    // The base constructor has already run, so a null primary adapter means the format has no
    // unit. A second adapter without a primary could not be paired.
    if (GetInterstitialAdapter() && !neftaConfig.GetFSAdUnitId().empty())
        _secondInterstitialAdapter =
            std::make_shared<MaxInterstitialAdapter>(neftaConfig.GetFSAdUnitId());
    if (GetRewardedVideoAdapter() && !neftaConfig.GetRVAdUnitId().empty())
        _secondRewardedVideoAdapter =
            std::make_shared<MaxRewardedVideoAdapter>(neftaConfig.GetRVAdUnitId());
}

MaxNeftaMediationAdapter::~MaxNeftaMediationAdapter() {
    // The SDK's events outlive this object and hold handlers bound to it. After a Dispose this
    // asks for the removal a second time.
    UnsubscribeRevenue();
}

void MaxNeftaMediationAdapter::Initialize(
    std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
    std::function<void()> sdkInitialized) {
    if (_neftaWrapper) {
        _neftaWrapper->Initialize();
        MaxSdkCallbacks::Interstitial().OnAdRevenuePaidEvent.Add(
            RevenueHandler::Bind(this, &MaxNeftaMediationAdapter::OnAdRevenuePaidEvent));
        MaxSdkCallbacks::Rewarded().OnAdRevenuePaidEvent.Add(
            RevenueHandler::Bind(this, &MaxNeftaMediationAdapter::OnAdRevenuePaidEvent));
        // Must come before the base call: it writes the second ids into the key record, and the
        // SDK start lists the units from there. With i, i2, r and r2 configured, the start names
        // i2 and r2 too.
        BuildNeftaAdControllers();
    }
    MaxMediationAdapter::Initialize(std::move(configurationProvider), std::move(sdkInitialized));
}

void MaxNeftaMediationAdapter::BuildNeftaAdControllers() {
    std::vector<std::string> unitIds;
    auto primaryInterstitial =
        std::dynamic_pointer_cast<MaxInterstitialAdapter>(GetInterstitialAdapter());
    auto primaryRewarded =
        std::dynamic_pointer_cast<MaxRewardedVideoAdapter>(GetRewardedVideoAdapter());
    // The setters run inside PairUnits and are not kept, so the raw pointer is not used beyond
    // this method.
    AdsKeys* keys = _keys.get();
    _neftaInterstitialAdController =
        PairUnits(primaryInterstitial, _secondInterstitialAdapter, _neftaWrapper, unitIds,
                  [keys](const std::string& id) {
                      if (keys) keys->SetSecondInterstitialAdUnit(id);
                  });
    _neftaRewardedVideoAdController =
        PairUnits(primaryRewarded, _secondRewardedVideoAdapter, _neftaWrapper, unitIds,
                  [keys](const std::string& id) {
                      if (keys) keys->SetSecondRewardedVideoAdUnit(id);
                  });
    // Sent even when no pair was made, then with an empty list. Two full pairs give i, i2, r, r2,
    // in the order of the calls above.
    MaxSdkUtilities::SetDisableB2bAdUnitIds(unitIds);
}

void MaxNeftaMediationAdapter::OnAdRevenuePaidEvent(const std::string& adUnitId,
                                                    const ::Vendor::AppLovinMax::AdInfo& adInfo) {
    // The unit is not checked, so an interstitial or rewarded unit this adapter does not own is
    // reported as well.
    if (_neftaWrapper) _neftaWrapper->OnExternalMediationImpression(adUnitId, std::any(adInfo));
}

void MaxNeftaMediationAdapter::OnSdkInitialized() {
    // The ads manager creates its format objects first (subscribing them to the SDK's
    // events); only then do the tracks load.
    MaxMediationAdapter::OnSdkInitialized();
    // A null controller means the format was not paired, and its format object loads by itself.
    if (_neftaInterstitialAdController) _neftaInterstitialAdController->Load();
    if (_neftaRewardedVideoAdController) _neftaRewardedVideoAdController->Load();
}

void MaxNeftaMediationAdapter::UnsubscribeRevenue() {
    // The delegate is built anew, so it has to name the same object and method as in Initialize to
    // match.
    MaxSdkCallbacks::Interstitial().OnAdRevenuePaidEvent.Remove(
        RevenueHandler::Bind(this, &MaxNeftaMediationAdapter::OnAdRevenuePaidEvent));
    MaxSdkCallbacks::Rewarded().OnAdRevenuePaidEvent.Remove(
        RevenueHandler::Bind(this, &MaxNeftaMediationAdapter::OnAdRevenuePaidEvent));
}

void MaxNeftaMediationAdapter::Dispose() {
    // Retired first, so that an insights answer still on its way cannot start a load during or
    // after the teardown. The controllers are not freed here.
    if (_neftaInterstitialAdController) _neftaInterstitialAdController->Retire();
    if (_neftaRewardedVideoAdController) _neftaRewardedVideoAdController->Retire();
    if (_neftaWrapper) UnsubscribeRevenue();
    MaxMediationAdapter::Dispose();
    // The base class knows nothing of the second adapters, so their ads are destroyed here.
    if (_secondInterstitialAdapter) _secondInterstitialAdapter->DestroyAd();
    if (_secondRewardedVideoAdapter) _secondRewardedVideoAdapter->DestroyAd();
    NeftaInsightsDispatcher::Reset();
}

std::shared_ptr<IInterstitialAdapter> MaxNeftaMediationAdapter::GetSecondInterstitialAdapter() {
    // Null without an app id, a primary unit or a Nefta unit for this format.
    return _secondInterstitialAdapter;
}

std::shared_ptr<IRewardedVideoAdapter> MaxNeftaMediationAdapter::GetSecondRewardedVideoAdapter() {
    return _secondRewardedVideoAdapter;
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
