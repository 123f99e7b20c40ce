/*
 * Forwards the game's ad calls to one ads manager held in process-wide state, and gives fixed
 * answers while there is none. Preload or Initialize selects a factory; Initialize then lets the
 * factory build an adapter and the binding build a manager around it. Calls that must not be lost
 * go through CallOrQueue and wait until a manager reports its SDK start through OnSdkInitialized.
 * Once a manager exists new calls are not queued, so they can run ahead of older ones still
 * waiting. Banner click and rewarded availability subscriptions do not go through the manager.
 */
#include "sdk/ads/ZantryAds.h"

#include <cctype>

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/config/IAdsConfigurationProvider.h"
#include "sdk/ads/config/IAdsPrivacyProvider.h"
#include "sdk/ads/contract/AdsManagerBinding.h"
#include "sdk/ads/contract/IAdsFactory.h"
#include "sdk/ads/contract/IAdsManager.h"
#include "sdk/ads/contract/IMediationAdapter.h"
#include "sdk/ads/entry/BackupAdsUtilities.h"
#include "sdk/ads/entry/EarlyMethods.h"
#include "sdk/ads/lifecycle/AdsEngineBehaviour.h"
#include "sdk/ads/lifecycle/IosSafeAreaRefresh.h"
#include "sdk/ads/mediation/AdsFactoryRegistry.h"
#include "sdk/ads/privacy/AdsPrivacyDataManager.h"
#include "sdk/analytics/ads/BannerEvents.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
struct State {
    Utilities::EarlyMethods earlyMethods;
    // Kept when a later step of Initialize fails, so the selected mediation can still be queried.
    std::shared_ptr<IAdsFactory> factory;
    std::shared_ptr<IAdsManager> adsManager;
    Engine::Event<const std::optional<std::string>&> onMediationNameChanged;
};

State& S() {
    static State state;
    return state;
}

// A borrowed pointer that is fetched again for each call, because Initialize can replace the
// manager; do not store it.
IAdsManager* Manager() {
    return S().adsManager.get();
}

// The one callback every manager gets: the early calls run against whatever manager
// exists when a mediation SDK reports that it started.
void OnSdkInitialized() {
    S().earlyMethods.TriggerActions();
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so a char is made unsigned
    // before the call.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

void ZantryAds::Preload() {
    SetFactory(AdsFactoryRegistry::Instance().GetDefaultFactory());
}

void ZantryAds::SetFactory(std::shared_ptr<IAdsFactory> factory) {
    // Stored before the event is raised, because the name passed to the subscribers is read from
    // the new factory.
    S().factory = std::move(factory);
    auto& event = S().onMediationNameChanged;
    // Without subscribers the name is not looked up, which also avoids the error line that the
    // lookup writes for a null factory.
    if (event.Empty()) return;
    event.InvokeGuardedWith(
        [](const std::exception* e) {
            const std::string message =
                "Exception while invoking OnMediationNameChanged on a subscriber";
            // A null pointer means there is no std::exception to describe, so only the message is
            // logged.
            if (e)
                AdsLogger::Main().ExceptionTag(*e, TAG, message);
            else
                AdsLogger::Main().ErrorTag(TAG, message);
        },
        GetSelectedMediationName());
}

std::shared_ptr<IAdsFactory> ZantryAds::ResolveFactory(const IAdsPrivacyProvider& privacy) {
    AdsFactoryRegistry& registry = AdsFactoryRegistry::Instance();
    std::shared_ptr<IAdsFactory> factory;
    // A registered fake factory is taken before the privacy choice is even read.
    if (registry.TryGetFactory(MediationType::Fake, factory)) return factory;
    if (privacy.HasOptOutAds()) {
        if (auto optOut = registry.GetOptOutAdsFactory()) return optOut;
        AdsLogger::Main().WarnTag(
            TAG,
            "Opt-out ads factory is unavailable. Falling back to the default mediation factory.");
    }
    return registry.GetDefaultFactory();
}

// Each failed check logs its cause and returns. The checks up to the adapter run before the old
// manager is touched, so a failure there leaves a running manager in place, although the selected
// factory may already have changed.
void ZantryAds::Initialize(std::shared_ptr<IAdsConfigurationProvider> configProvider) {
    if (!configProvider) {
        AdsLogger::Main().ErrorTag(TAG, "Config provider is null. Ads will not be initialized.");
        return;
    }
    const auto privacy = configProvider->GetPrivacyProvider();
    if (!privacy) {
        AdsLogger::Main().ErrorTag(TAG,
                                   "Privacy provider is null. It is required to initialize ads.");
        return;
    }
    // The pointers are compared so that a second start with the same factory raises no name
    // change: choosing Quav twice in a row is reported once.
    if (auto resolved = ResolveFactory(*privacy); resolved != S().factory)
        SetFactory(std::move(resolved));
    if (!S().factory) {
        AdsLogger::Main().ErrorTag(TAG, "No factory found. Ads will not be initialized.");
        return;
    }
    const auto& create = AdsManagerBinding::Get().create;
    // Checked before the factory is asked for an adapter, so none is built when nothing could use
    // it.
    if (!create) {
        AdsLogger::Main().ErrorTag(TAG,
                                   "No ads manager in this build. Ads will not be initialized.");
        return;
    }
    auto adapter = S().factory->CreateMediationAdapter(configProvider);
    if (!adapter) {
        AdsLogger::Main().ErrorTag(TAG, "Mediation adapter is null. Ads will not be initialized.");
        return;
    }
    // Moving the pointer out empties the state, so calls made during Shutdown find no manager and
    // are queued or answered neutrally. The local keeps the old manager alive until the end of the
    // block.
    if (auto old = std::move(S().adsManager)) {
        // Unregistered before Shutdown, so the behaviour no longer relays engine events to a
        // manager that is shutting down.
        if (AdsEngineBehaviour* host = AdsEngineBehaviour::Current()) host->Unregister(old.get());
        old->Shutdown();
    }
    IosSafeAreaRefresh::Initialize();
    auto manager = create(std::move(adapter));
    if (!manager) {
        AdsLogger::Main().ErrorTag(TAG,
                                   "No ads manager in this build. Ads will not be initialized.");
        return;
    }
    // Must be stored before Initialize is called: if the SDK reports its start at once, the queued
    // calls look the manager up here, and with none stored they would do nothing.
    S().adsManager = manager;
    AdsEngineBehaviour::Instance().Register(manager);
    manager->Initialize(configProvider, OnSdkInitialized);
    Legacy::BackupAdsUtilities::CleanCache();
}

std::optional<std::string> ZantryAds::GetSelectedMediationName() {
    const auto type = GetSelectedMediationType();
    if (!type) return std::nullopt;
    // A type without a name is given by its number, so a nameless value 12 becomes "12", while
    // MaxAds becomes "maxads".
    const char* name = MediationTypeName(*type);
    return Lower(name ? name : std::to_string(static_cast<int32_t>(*type)));
}

std::optional<MediationType> ZantryAds::GetSelectedMediationType() {
    if (!S().factory) {
        AdsLogger::Main().ErrorTag(
            TAG, "ZantryAds has not been preloaded. Preload it first before using it.");
        return std::nullopt;
    }
    return S().factory->GetMediationType();
}

Engine::Event<const std::optional<std::string>&>& ZantryAds::OnMediationNameChanged() {
    return S().onMediationNameChanged;
}

std::vector<PrivacyNetwork> ZantryAds::GetPrivacyPolicyUrls() {
    return AdsPrivacyDataManager::GetPrivacyPolicyUrls();
}

std::optional<std::string> ZantryAds::GetImpressionId(std::optional<AdFormat> adFormat,
                                                      const std::string& unitId) {
    if (IAdsManager* manager = Manager()) return manager->GetImpressionId(adFormat, unitId);
    return std::nullopt;
}

std::shared_ptr<IAdsManager> ZantryAds::AdsManager() {
    return S().adsManager;
}

// The condition is that a manager exists, not that its SDK has started. Between the two moments a
// new call goes straight to the manager while the queue still waits.
void ZantryAds::CallOrQueue(const char* name, std::function<void(IAdsManager&)> call) {
    if (IAdsManager* manager = Manager()) {
        call(*manager);
        return;
    }
    S().earlyMethods.Add(
        [call = std::move(call)] {
            // Looked up at replay time, since there was no manager when the call was queued.
            if (IAdsManager* manager = Manager()) call(*manager);
        },
        name);
}

void ZantryAds::SetMuteAds(bool mute) {
    CallOrQueue("SetMuteAds", [mute](IAdsManager& m) { m.SetMuteAds(mute); });
}

void ZantryAds::IncrementGamesPlayed() {
    CallOrQueue("IncrementGamesPlayed", [](IAdsManager& m) { m.IncrementGamesPlayed(); });
}

// --- Banner -------------------------------------------------------------------------------

void ZantryAds::Banner::Show(std::function<void(float)> onBannerDisplayed) {
    // The lambda owns the callback, because a queued call can run long after Show has returned.
    CallOrQueue("Banner.Show", [onBannerDisplayed = std::move(onBannerDisplayed)](IAdsManager& m) {
        m.ShowBanner(onBannerDisplayed);
    });
}

void ZantryAds::Banner::Hide() {
    CallOrQueue("Banner.Hide", [](IAdsManager& m) { m.HideBanner(); });
}

void ZantryAds::Banner::SubscribeOnClicked(Engine::Delegate<void()> onClicked) {
    // The hub does not belong to a manager, so a subscription can be made before Initialize and
    // outlives a replacement.
    Analytics::BannerEvents::Instance()->OnClickedNoArgs.Add(std::move(onClicked));
}

void ZantryAds::Banner::UnsubscribeOnClicked(const Engine::Delegate<void()>& onClicked) {
    // Pass the delegate that was subscribed, or a copy of it.
    Analytics::BannerEvents::Instance()->OnClickedNoArgs.Remove(onClicked);
}

bool ZantryAds::Banner::IsAvailable() {
    IAdsManager* manager = Manager();
    return manager && manager->IsBannerAvailable();
}

float ZantryAds::Banner::GetNativeHeightInDp() {
    IAdsManager* manager = Manager();
    return manager ? manager->GetNativeBannerHeightInDp() : 0;
}

float ZantryAds::Banner::GetNativeHeightInPx() {
    IAdsManager* manager = Manager();
    return manager ? manager->GetNativeBannerHeightInPx() : 0;
}

// --- Interstitial -------------------------------------------------------------------------

void ZantryAds::Interstitial::Show(std::function<void(bool)> onComplete, bool ignoreConditions,
                                   const std::string& interstitialType) {
    if (IAdsManager* manager = Manager()) {
        manager->ShowInterstitial(std::move(onComplete), ignoreConditions, interstitialType);
        return;
    }
    // Shows are not queued: the caller gets its answer at once, and no ad appears later at an
    // unexpected moment.
    if (onComplete) onComplete(false);
}

void ZantryAds::Interstitial::Load() {
    // Without a manager the request is dropped, not queued, so it has to be made again after
    // Initialize.
    if (IAdsManager* manager = Manager()) manager->LoadInterstitial();
}

bool ZantryAds::Interstitial::IsLoaded() {
    IAdsManager* manager = Manager();
    return manager && manager->IsInterstitialLoaded();
}

bool ZantryAds::Interstitial::ReadyToShow() {
    IAdsManager* manager = Manager();
    return manager && manager->InterstitialCanBeShown();
}

bool ZantryAds::Interstitial::AreDisplayConditionsMet() {
    IAdsManager* manager = Manager();
    return manager && manager->AreInterstitialDisplayConditionsMet();
}

AdLoadingState ZantryAds::Interstitial::GetState() {
    IAdsManager* manager = Manager();
    return manager ? manager->GetInterstitialState() : AdLoadingState::NotInitialized;
}

std::optional<double> ZantryAds::Interstitial::GetBestLoadedCpm() {
    IAdsManager* manager = Manager();
    return manager ? manager->GetBestInterstitialLoadedCpm() : std::nullopt;
}

// --- Rewarded video -----------------------------------------------------------------------

void ZantryAds::RewardedVideo::Show(std::function<void(bool)> onComplete,
                                    const std::string& rewardedType) {
    if (IAdsManager* manager = Manager()) {
        manager->ShowRewardedVideo(std::move(onComplete), rewardedType);
        return;
    }
    if (onComplete) onComplete(false);
}

void ZantryAds::RewardedVideo::Load() {
    if (IAdsManager* manager = Manager()) manager->LoadRewardedVideo();
}

bool ZantryAds::RewardedVideo::IsAvailable() {
    IAdsManager* manager = Manager();
    return manager && manager->IsRewardedVideoAvailable();
}

void ZantryAds::RewardedVideo::SubscribeOnLoadComplete(
    Engine::Delegate<void(bool)> onLoadComplete) {
    // With the binding's function unset the call does nothing, and the subscription is not
    // remembered for a later binding.
    if (const auto& subscribe = AdsManagerBinding::Get().subscribeOnRewardedLoadComplete)
        subscribe(std::move(onLoadComplete));
}

void ZantryAds::RewardedVideo::UnsubscribeOnLoadComplete(
    const Engine::Delegate<void(bool)>& onLoadComplete) {
    if (const auto& unsubscribe = AdsManagerBinding::Get().unsubscribeOnRewardedLoadComplete)
        unsubscribe(onLoadComplete);
}

void ZantryAds::RewardedVideo::SubscribeOnNotAvailable(Engine::Delegate<void()> onNotAvailable) {
    if (const auto& subscribe = AdsManagerBinding::Get().subscribeOnRewardedNotAvailable)
        subscribe(std::move(onNotAvailable));
}

void ZantryAds::RewardedVideo::UnsubscribeOnNotAvailable(
    const Engine::Delegate<void()>& onNotAvailable) {
    if (const auto& unsubscribe = AdsManagerBinding::Get().unsubscribeOnRewardedNotAvailable)
        unsubscribe(onNotAvailable);
}

void ZantryAds::RewardedVideo::OnButtonShown(const std::string& rewardedType) {
    // The type is copied into the lambda, since the caller's string may be gone when the queue is
    // replayed.
    CallOrQueue("RewardedVideo.OnButtonShown",
                [rewardedType](IAdsManager& m) { m.OnRewardedVideoButtonShown(rewardedType); });
}

AdLoadingState ZantryAds::RewardedVideo::GetState() {
    IAdsManager* manager = Manager();
    return manager ? manager->GetRewardedVideoState() : AdLoadingState::NotInitialized;
}

std::optional<double> ZantryAds::RewardedVideo::GetBestLoadedCpm() {
    IAdsManager* manager = Manager();
    return manager ? manager->GetBestRewardedVideoLoadedCpm() : std::nullopt;
}

// --- Tests --------------------------------------------------------------------------------

void ZantryAds::ResetForTests() {
    // Only releases what is held; unlike the replacement in Initialize, it calls neither
    // Unregister nor Shutdown.
    State& s = S();
    s.earlyMethods.Clear();
    s.factory.reset();
    s.adsManager.reset();
    s.onMediationNameChanged.Clear();
}

size_t ZantryAds::QueuedCallCount() {
    return S().earlyMethods.Count();
}

}  // namespace Zantry::Moxel::Internal::Ads
