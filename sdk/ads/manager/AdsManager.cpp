/*
 * Builds one controller per ad format over a mediation adapter and starts in two stages:
 * Initialize sets up pacing, the replacement rule and rewarded availability and starts the
 * mediation SDK, then OnSdkInitialized, reached through the adapter's callback, starts the
 * controllers. Show, load and state calls go on to the controllers, with rewarded requests first
 * passing the debug skip and the replacement rule. Show events of the full-screen adapters drive
 * the pausing of the banner refresh. Rewarded availability and the start event are process-wide
 * statics, so subscriptions carry over from one manager to the next.
 */
#include "sdk/ads/manager/AdsManager.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/MediationUserIdManager.h"
#include "sdk/ads/banner/BannerController.h"
#include "sdk/ads/conditions/AdAvailability.h"
#include "sdk/ads/conditions/AdDisplayConditions.h"
#include "sdk/ads/conditions/InterstitialReplaceRewardedController.h"
#include "sdk/ads/config/IAdsConfigurationProvider.h"
#include "sdk/ads/config/IAdsSettingsProvider.h"
#include "sdk/ads/contract/IBannerProvider.h"
#include "sdk/ads/contract/IInterstitialProvider.h"
#include "sdk/ads/contract/IMediationAdapter.h"
#include "sdk/ads/contract/IRewardedVideoProvider.h"
#include "sdk/ads/controllers/InterstitialController.h"
#include "sdk/ads/controllers/RewardedVideoController.h"
#include "sdk/ads/formats/IBannerAdapter.h"
#include "sdk/ads/formats/IInterstitialAdapter.h"
#include "sdk/ads/formats/IRewardedVideoAdapter.h"
#include "sdk/ads/manager/MutedAds.h"
#include "sdk/ads/statistics/AdsStatisticsManager.h"
#include "sdk/core/IDisposable.h"
#include "sdk/core/diagnostics/FormatArg.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
struct Statics {
    Engine::Event<bool> onMediationInitializationStarted;
    AdAvailability rewardedVideoAvailability;
};
// Built on first use, so a subscriber may register before a manager exists, whatever the
// initialization order of other statics.
Statics& Static() {
    static Statics statics;
    return statics;
}

// A value without a name is logged as its number, which also keeps a null pointer out of
// std::string.
std::string TypeName(MediationType type) {
    const char* name = MediationTypeName(type);
    return name ? name : std::to_string(static_cast<int32_t>(type));
}

// A format without a statistics record counts as zero shows.
int32_t ShownCountOf(AdFormat format) {
    const AdStatistics* statistics = AdsStatisticsManager::Instance().Get(format);
    return statistics ? statistics->GetShownCount() : 0;
}
}  // namespace

// --- Process-wide -------------------------------------------------------------------------

Engine::Event<bool>& AdsManager::OnMediationInitializationStarted() {
    return Static().onMediationInitializationStarted;
}

void AdsManager::TriggerMediationInitialization(bool consent) {
    auto& event = Static().onMediationInitializationStarted;
    if (!event.Empty()) event.Invoke(consent);
}

AdAvailability& AdsManager::RewardedVideoAvailability() {
    return Static().rewardedVideoAvailability;
}

void AdsManager::SubscribeOnRewardedLoadComplete(Engine::Delegate<void(bool)> onLoadComplete) {
    if (!onLoadComplete) return;
    // Passed without std::move because the next line still calls it. The handler runs once before
    // this method returns, so whatever it captures must be ready by then.
    RewardedVideoAvailability().OnChanged.Add(onLoadComplete);
    onLoadComplete(RewardedVideoAvailability().IsAvailable());
}

void AdsManager::UnsubscribeOnRewardedLoadComplete(
    const Engine::Delegate<void(bool)>& onLoadComplete) {
    RewardedVideoAvailability().OnChanged.Remove(onLoadComplete);
}

void AdsManager::SubscribeOnRewardedNotAvailable(Engine::Delegate<void()> onNotAvailable) {
    RewardedVideoAvailability().OnNotAvailable.Add(std::move(onNotAvailable));
}

void AdsManager::UnsubscribeOnRewardedNotAvailable(const Engine::Delegate<void()>& onNotAvailable) {
    RewardedVideoAvailability().OnNotAvailable.Remove(onNotAvailable);
}

int32_t AdsManager::GetInterstitialCount() {
    return ShownCountOf(AdFormat::Interstitial);
}

int32_t AdsManager::GetRewardedVideoCount() {
    return ShownCountOf(AdFormat::RewardedVideo);
}

void AdsManager::Internal::Reset() {
    Statics& s = Static();
    // Subscribers go before the watcher's own state, so a change of availability caused by Clear
    // reaches none of them.
    s.rewardedVideoAvailability.OnChanged.Clear();
    s.rewardedVideoAvailability.OnNotAvailable.Clear();
    s.rewardedVideoAvailability.Clear();
    s.onMediationInitializationStarted.Clear();
}

// --- Construction -------------------------------------------------------------------------

AdsManager::AdsManager(std::shared_ptr<IMediationAdapter> mediationAdapter)
    : _mediationAdapter(std::move(mediationAdapter)) {
    // The adapter itself must not be null, since Initialize and the mute and pause calls
    // dereference it. Serving a format is optional: without IBannerProvider the pointer stays
    // null, yet the controller is still created, so the rest of the class calls its controllers
    // without null checks.
    std::shared_ptr<IBannerAdapter> banner;
    if (auto* provider = dynamic_cast<IBannerProvider*>(_mediationAdapter.get()))
        banner = provider->GetBannerAdapter();
    _bannerController = std::make_shared<BannerController>(std::move(banner));

    std::shared_ptr<IInterstitialAdapter> interstitial, secondInterstitial;
    if (auto* provider = dynamic_cast<IInterstitialProvider*>(_mediationAdapter.get())) {
        interstitial = provider->GetInterstitialAdapter();
        secondInterstitial = provider->GetSecondInterstitialAdapter();
    }
    std::shared_ptr<IRewardedVideoAdapter> rewarded, secondRewarded;
    if (auto* provider = dynamic_cast<IRewardedVideoProvider*>(_mediationAdapter.get())) {
        rewarded = provider->GetRewardedVideoAdapter();
        secondRewarded = provider->GetSecondRewardedVideoAdapter();
    }
    _interstitialController =
        std::make_shared<InterstitialController>(interstitial, secondInterstitial);
    _rewardedVideoController = std::make_shared<RewardedVideoController>(rewarded, secondRewarded);

    // The handlers added here capture a raw this, because weak_from_this is still empty inside a
    // constructor. The destructor has to take them off again. Track skips the adapters that are
    // null.
    Track(interstitial);
    Track(secondInterstitial);
    Track(rewarded);
    Track(secondRewarded);
}

// The adapters are shared and may outlive the manager, so handlers left on them would call into a
// destroyed object. They are read back from the controllers, which must therefore still hold the
// same adapters that the constructor tracked.
AdsManager::~AdsManager() {
    Untrack(_interstitialController->InterstitialAdapter());
    Untrack(_interstitialController->SecondInterstitialAdapter());
    Untrack(_rewardedVideoController->RewardedVideoAdapter());
    Untrack(_rewardedVideoController->SecondRewardedVideoAdapter());
}

template <class Adapter>
void AdsManager::Track(const std::shared_ptr<Adapter>& adapter) {
    if (!adapter) return;
    // Serves only as an identity in _fullscreenAdsOnScreen and is never dereferenced there.
    // Capturing the shared_ptr instead would let the adapter keep itself alive through its own
    // event.
    const IAdAdapter* raw = adapter.get();
    adapter->ShowStarted().Add(
        Engine::Delegate<void()>::Keyed(this, [this, raw] { OnFullscreenShowStarted(raw); }));
    adapter->ShowStopped().Add(Engine::Delegate<void(bool)>::Keyed(
        this, [this, raw](bool) { OnFullscreenShowStopped(raw); }));
}

template <class Adapter>
void AdsManager::Untrack(const std::shared_ptr<Adapter>& adapter) {
    if (!adapter) return;
    // Removal goes by the key, so a delegate with the same key and signature is enough and the
    // original lambdas need not be stored. A change of the key in Track must be repeated here.
    adapter->ShowStarted().Remove(Engine::Delegate<void()>::Keyed(this, [] {}));
    adapter->ShowStopped().Remove(Engine::Delegate<void(bool)>::Keyed(this, [](bool) {}));
}

// --- Start --------------------------------------------------------------------------------

void AdsManager::Initialize(std::shared_ptr<IAdsConfigurationProvider> configurationProvider,
                            std::function<void()> onSdkInitialized) {
    // Only the first call counts. A later one returns before its provider or callback is stored,
    // so that callback never runs.
    if (_initialized) return;
    _initialized = true;
    AdsLogger::Main().InfoTagFormat(TAG, "Mediation init start: {0}",
                                    {TypeName(_mediationAdapter->GetMediationType())});
    // Stored before the adapter is started at the end of this method: an adapter that reports back
    // at once must already find the callback, the conditions and the replacement rule in place.
    _sdkInitializedCallback = std::move(onSdkInitialized);
    _configurationProvider = configurationProvider;
    const std::shared_ptr<IAdsSettingsProvider> settings =
        configurationProvider ? configurationProvider->GetSettingsProvider() : nullptr;

    AdAvailability& availability = RewardedVideoAvailability();
    // The watcher is shared by the whole process, so what an earlier manager added is dropped
    // before this manager's controller goes in. Subscribers stay registered.
    availability.Clear();
    availability.Add(_rewardedVideoController.get());

    _adFrequencyUsesRemoteConfig = settings && settings->UseRemoteConfig();
    _localAdFrequency = settings ? settings->GetAdFrequencyConfiguration() : nullptr;
    if (!_localAdFrequency) {
        AdsLogger::Main().WarnTag(
            TAG, "Ad frequency configuration is null. Using default configuration.");
        _localAdFrequency = std::make_shared<AdFrequencyConfiguration>();
    }
    // The local record is not null from here on, so there is a record to fall back on while no
    // remote one exists.
    _remoteAdFrequency =
        std::make_unique<RemoteRecordSnapshot<AdFrequencyConfiguration>>(_localAdFrequency);

    // The switches are read once, here. A remote record that arrives later changes the pacing,
    // which is resolved at each check, but not the replacement rule of this manager.
    _interstitialReplaceRewardedConfig = CreateInterstitialReplaceRewardedConfig();
    _interstitialReplaceRewardedController =
        std::make_shared<InterstitialReplaceRewardedController>(
            _interstitialController, _rewardedVideoController, _interstitialReplaceRewardedConfig);
    // With the rule on, a loaded interstitial can serve a rewarded request, so its loads must
    // count toward rewarded availability. The flag keeps SetDebugForceFsInsteadOfRv from adding
    // the same controller a second time.
    if (_interstitialReplaceRewardedConfig.IsEnabled()) {
        availability.Add(_interstitialController.get());
        _interstitialFeedsRewardedAvailability = true;
    }

    // The conditions may outlive this manager (a debugger page holding them): then they
    // fall back to the built-in pacing.
    std::weak_ptr<AdsManager> weak = weak_from_this();
    // A shared pointer captured here would form a cycle, since the manager owns the conditions,
    // and neither would be freed.
    _adDisplayConditions = std::make_shared<AdDisplayConditions>(
        [weak]() -> std::shared_ptr<const AdFrequencyConfiguration> {
            if (auto self = weak.lock()) return self->ResolveAdFrequencyConfiguration();
            return nullptr;
        });
    _interstitialController->SetAdDisplayConditions(_adDisplayConditions);
    _rewardedVideoController->SetAdDisplayConditions(_adDisplayConditions);

    // Comes before the adapter's Initialize, so the SDK starts with the user id already handed
    // over.
    MediationUserIdManager::UpdateUserId(_mediationAdapter);
    // The adapter may call back after this manager was replaced: then nothing happens.
    _mediationAdapter->Initialize(configurationProvider, [weak] {
        if (auto self = weak.lock()) self->OnSdkInitialized();
    });
}

// Before Initialize neither source is set and the result is null. Afterwards the choice between
// remote and local is fixed, while the remote value is fetched again on each call.
std::shared_ptr<const AdFrequencyConfiguration> AdsManager::ResolveAdFrequencyConfiguration() {
    if (_adFrequencyUsesRemoteConfig && _remoteAdFrequency) return _remoteAdFrequency->Value();
    return _localAdFrequency;
}

InterstitialReplaceRewardedConfig AdsManager::CreateInterstitialReplaceRewardedConfig() {
    std::shared_ptr<const AdFrequencyConfiguration> source;
    if (_adFrequencyUsesRemoteConfig) {
        // GetItem, not GetItemOrDefault, because a missing record must stay visible as null. With
        // remote configuration on, no record and the local enableReplaceRewardedIfNotLoaded set to
        // true, source stays null, the warning is logged and the returned config keeps its
        // defaults.
        source = ZantryMoxel::GetItem<AdFrequencyConfiguration>();
        if (!source)
            AdsLogger::Main().WarnTag(
                TAG,
                "Remote AdFrequencyConfiguration is absent: the rewarded-replacement feature "
                "stays disabled. Local legacy replacement flags are ignored while remote config "
                "is enabled.");
    } else {
        source = _localAdFrequency;
    }
    InterstitialReplaceRewardedConfig config;
    if (source) {
        config.EnableReplaceRewardedIfNotLoaded = source->enableReplaceRewardedIfNotLoaded;
        config.EnableReplaceRewardedOnCpm = source->enableReplaceRewardedIfInterstitialCpmHigher;
    }
    return config;
}

void AdsManager::OnSdkInitialized() {
    if (_sdkInitialized) {
        // A second report would create the SDK's ad objects again.
        AdsLogger::Main().WarnTag(TAG, "The mediation reported its start twice; ignored.");
        return;
    }
    // Set before the controllers start, so a repeated report that arrives from inside one of their
    // Initialize calls is ignored as well.
    _sdkInitialized = true;
    _appHarbrConfig =
        ZantryMoxel::GetItemOrDefault<::Zantry::Moxel::Ads::Internal::AppHarbrConfig>();
    _bannerController->Initialize();
    _interstitialController->Initialize();
    _rewardedVideoController->Initialize();
    // Runs last because its owner may send requests at once, and those need controllers that have
    // already started.
    if (_sdkInitializedCallback) _sdkInitializedCallback();
}

// An adapter that does not implement IDisposable is left as it is. The manager's own controllers
// and subscriptions stay until its destructor.
void AdsManager::Shutdown() {
    if (auto disposable = std::dynamic_pointer_cast<Core::IDisposable>(_mediationAdapter))
        disposable->Dispose();
}

// --- App cycle, mute, games ---------------------------------------------------------------

void AdsManager::OnApplicationFocus(bool isFocused) {
    // The conditions exist only after Initialize, so an earlier focus change is dropped. Pause
    // goes to the adapter instead, which is there from construction.
    if (_adDisplayConditions) _adDisplayConditions->OnApplicationFocus(isFocused);
}

void AdsManager::OnApplicationPause(bool pauseStatus) {
    _mediationAdapter->OnApplicationPause(pauseStatus);
}

void AdsManager::SetMuteAds(bool mute) {
    // Looked up on every call, so the gate follows the record in force at that moment. While it is
    // closed, a request to unmute is dropped just like a request to mute.
    if (!ZantryMoxel::GetItemOrDefault<MutedAds>().muteAdsForMutedUsers) return;
    _mediationAdapter->SetMuteAds(mute);
}

void AdsManager::IncrementGamesPlayed() {
    if (_adDisplayConditions) _adDisplayConditions->IncrementGamesPlayed();
}

bool AdsManager::AreInterstitialDisplayConditionsMet() {
    // Without conditions, that is before Initialize, the answer is false rather than unrestricted.
    return _adDisplayConditions && _adDisplayConditions->AreInterstitialConditionsMet();
}

std::optional<std::string> AdsManager::GetImpressionId(std::optional<AdFormat> adFormat,
                                                       const std::string& unitId) {
    // An empty optional means that no format was given or that no controller serves it, as with
    // AudioAd. For the three served formats the controller's own answer is passed on, even when no
    // ad is loaded.
    if (!adFormat) return std::nullopt;
    switch (*adFormat) {
        case AdFormat::Banner:
            return _bannerController->GetImpressionId(unitId);
        case AdFormat::Interstitial:
            return _interstitialController->GetImpressionId(unitId);
        case AdFormat::RewardedVideo:
            return _rewardedVideoController->GetImpressionId(unitId);
        default:
            return std::nullopt;
    }
}

// --- Banner -------------------------------------------------------------------------------

void AdsManager::ShowBanner(std::function<void(float)> onBannerDisplayed) {
    _bannerController->Show(std::move(onBannerDisplayed));
}

void AdsManager::HideBanner() {
    _bannerController->Hide();
}

bool AdsManager::IsBannerAvailable() {
    return _bannerController->IsLoaded();
}

float AdsManager::GetNativeBannerHeightInDp() {
    return _bannerController->GetNativeBannerHeightInDp();
}

float AdsManager::GetNativeBannerHeightInPx() {
    return _bannerController->GetNativeBannerHeightInPx();
}

// --- Interstitial -------------------------------------------------------------------------

void AdsManager::ShowInterstitial(std::function<void(bool)> onComplete, bool ignoreConditions,
                                  const std::string& interstitialType) {
    // The last argument is the reason for replacing a rewarded video. A plain interstitial request
    // has none, unlike the call in ShowRewardedVideo.
    _interstitialController->ShowInterstitial(std::move(onComplete), ignoreConditions,
                                              interstitialType, std::string());
}

bool AdsManager::IsInterstitialLoaded() {
    return _interstitialController->IsLoaded();
}

bool AdsManager::InterstitialCanBeShown() {
    return _interstitialController->CanBeShown();
}

AdLoadingState AdsManager::GetInterstitialState() {
    return _interstitialController->GetState();
}

void AdsManager::LoadInterstitial() {
    _interstitialController->Load();
}

std::optional<double> AdsManager::GetBestInterstitialLoadedCpm() {
    return _interstitialController->GetBestLoadedCpm();
}

// --- Rewarded video -----------------------------------------------------------------------

void AdsManager::ShowRewardedVideo(std::function<void(bool)> onComplete,
                                   const std::string& rewardedType) {
    // The routes are tried in a fixed order: debug skip, interstitial replacement, rewarded video.
    // IsRewardedVideoAvailable asks in the same order, and the two must stay in step, or a button
    // could offer a reward that this method does not serve.
    if (_debugSkipRv) {
        AdsLogger::Main().WarnTag(TAG, "Rewarded video skipped by debug flag. Reward granted");
        if (onComplete) onComplete(true);
        return;
    }
    if (_interstitialReplaceRewardedController &&
        _interstitialReplaceRewardedController->ShouldShowInterstitial()) {
        const std::string reason = _interstitialReplaceRewardedController->GetReplaceReason();
        AdsLogger::Main().InfoTag(TAG, "Showing interstitial as rewarded: " + reason);
        // The true bypasses the display conditions: a rewarded request must not be refused by the
        // interstitial pacing. The rewarded type is passed on as the interstitial type, so the
        // attempt is recorded under the placement that was asked for.
        _interstitialController->ShowInterstitial(std::move(onComplete), true, rewardedType,
                                                  reason);
        return;
    }
    _rewardedVideoController->Show(std::move(onComplete), rewardedType);
}

bool AdsManager::IsRewardedVideoAvailable() {
    if (_debugSkipRv) return true;
    // The controller is null before Initialize, and the question then falls through to the
    // rewarded controller.
    if (_interstitialReplaceRewardedController &&
        _interstitialReplaceRewardedController->ShouldShowInterstitial())
        return true;
    return _rewardedVideoController->IsLoaded();
}

void AdsManager::OnRewardedVideoButtonShown(const std::string& rewardedType) {
    _rewardedVideoController->OnButtonShown(rewardedType);
}

void AdsManager::LoadRewardedVideo() {
    _rewardedVideoController->Load();
}

AdLoadingState AdsManager::GetRewardedVideoState() {
    return _rewardedVideoController->GetState();
}

std::optional<double> AdsManager::GetBestRewardedVideoLoadedCpm() {
    return _rewardedVideoController->GetBestLoadedCpm();
}

// --- Debug switches -----------------------------------------------------------------------

void AdsManager::SetDebugSkipRv(bool value) {
    _debugSkipRv = value;
    // The skip grants rewards without an ad, so listeners are told at once instead of waiting for
    // a load.
    if (value) RewardedVideoAvailability().SetAvailability(true);
}

bool AdsManager::IsDebugForceFsInsteadOfRv() const {
    return _interstitialReplaceRewardedController &&
           _interstitialReplaceRewardedController->IsDebugForceFsInsteadOfRv();
}

void AdsManager::SetDebugForceFsInsteadOfRv(bool value) {
    // The switch lives in the replacement controller, so a call made before Initialize has no
    // effect.
    if (!_interstitialReplaceRewardedController) return;
    _interstitialReplaceRewardedController->SetDebugForceFsInsteadOfRv(value);
    // Once forced, interstitials serve rewarded requests, so their loads have to raise the
    // availability too. The flag is already true when Initialize added the controller under the
    // replacement rule.
    if (value && !_interstitialFeedsRewardedAvailability) {
        RewardedVideoAvailability().Add(_interstitialController.get());
        _interstitialFeedsRewardedAvailability = true;
    }
}

// --- Banner refresh under full-screen ads -------------------------------------------------

void AdsManager::OnFullscreenShowStarted(const IAdAdapter* adapter) {
    // insert reports false for an ad that is already in the set, so a repeated start event changes
    // nothing.
    if (!_fullscreenAdsOnScreen.insert(adapter).second) return;
    // Only the first ad on screen decides about the pause. If a rewarded video starts over an
    // interstitial, the size goes from 1 to 2 and this returns, so the banner is paused once and
    // the switch is not read again.
    if (_fullscreenAdsOnScreen.size() != 1) return;
    const auto config = _bannerPauseUnderFullscreen.Value();
    if (!config || !config->enabled) return;
    _bannerRefreshPausedForFullscreen = true;
    _bannerController->PauseAutoRefresh();
}

// A stop without a matching start is ignored. With two ads overlapping, the first stop leaves one
// entry and returns, and the second empties the set and resumes the refresh. The resume depends on
// the flag and not on the current switch, so turning the switch off during a show cannot leave the
// banner paused.
void AdsManager::OnFullscreenShowStopped(const IAdAdapter* adapter) {
    if (_fullscreenAdsOnScreen.erase(adapter) == 0) return;
    if (!_fullscreenAdsOnScreen.empty() || !_bannerRefreshPausedForFullscreen) return;
    _bannerRefreshPausedForFullscreen = false;
    _bannerController->ResumeAutoRefresh();
}

}  // namespace Zantry::Moxel::Internal::Ads
