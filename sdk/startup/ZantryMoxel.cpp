#include "sdk/startup/ZantryMoxel.h"

#include <utility>

#include "engine/sys/Tasks.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/MediationUserIdManager.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/qel/GlobalContext.h"
#include "sdk/analytics/qel/PerEventContext.h"
#include "sdk/analytics/qel/ZantryAnalyticsManager.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/ZantryMoxelCore.h"
#include "sdk/startup/ZantryVersion.h"
#include "sdk/startup/crash/CrashReportCore.h"
#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel {

namespace {

using ::Zantry::Moxel::Internal::Ads::ZantryAds;
using ::Zantry::Moxel::Internal::Analytics::AnalyticsManager;
using ::Zantry::Moxel::Internal::Analytics::AnalyticsValue;
using ::Zantry::Moxel::Internal::Analytics::ZantryAnalyticsManager;

constexpr const char* TAG = "ZantryMoxel";
constexpr const char* kDefaultCohortName = "Default";

struct FacadeState {
    // Null until a load gives a result.
    std::shared_ptr<const ZantrySettings> settings;
    Engine::Event<> onAttributionChanged;
    // Stays true after the first change until it is reset, so code that subscribes late can still
    // learn that a change was raised earlier.
    bool hasAttributionChangedSinceInitialization = false;
    std::string audioAdDocumentationLink =
        "https://developers.zantry.io/moxel/ads/audio-ads#audio-ad-position";
    ZantryMoxel::Internal::Backends backends;
};
// A local static is built on the first call, so code running during the static initialisation of
// another file can already use it, whatever the link order.
FacadeState& F() {
    static FacadeState s;
    return s;
}

// Returned by reference, so a slot that is filled or cleared later is seen by the next operation.
// Any slot may be empty; the callers below test it before they call it.
ZantryMoxelBindings& B() {
    return ZantryMoxelBindings::Get();
}

// An empty member means that the real module is used. Operations look at the member on each call,
// so a test can set or clear it at any time.
ZantryMoxel::Internal::Backends& Stand() {
    return F().backends;
}

// Takes the same value twice, in the type of each receiver: AnalyticsValue for the QEL contexts
// and ContextValue for the second pipeline. The public overloads convert once and end here, so
// both receivers get the same key and event selection.
void AddContextParameter(const std::string& key, const ContextValue& contextValue,
                         const AnalyticsValue& value,
                         const std::vector<std::string>* selectedEventNames) {
    // The pointer decides, not the length: null means the global context, while a list, even an
    // empty one, goes to the event-specific context.
    if (selectedEventNames)
        ZantryAnalyticsManager::GetEventSpecificContext().Add(*selectedEventNames, key, value);
    else
        ZantryAnalyticsManager::GetGlobalContext().Add(key, value);
    // The second pipeline is optional; without it the parameter still reaches the QEL context
    // above.
    if (const auto& second = B().addAnalyticsContextParameter)
        second(key, contextValue, selectedEventNames);
}

}  // namespace

ZantryMoxelAnalyticsEvents ZantryMoxel::Analytics;
// Has no state of its own. Its reads go through the same ReadInto and ReadAll as GetItem and its
// siblings and differ only in passing false for guarded.
const ZantryMoxel::EarlyReader ZantryMoxel::EarlyZantryOrvel;

// ---- SDK state and init event ------------------------------------------------------------

std::string ZantryMoxel::Version() {
    return ZantryVersion::GetVersion();
}

// Only a found asset is cached: while the load gives null, each call tries again. Once loaded, the
// same object is handed out until Internal::Reset.
std::shared_ptr<const ZantrySettings> ZantryMoxel::Settings() {
    if (!F().settings) F().settings = ZantrySettings::Get(false);
    return F().settings;
}

// Looked up on each call and not kept here, so callers get the core that is registered at that
// moment.
std::shared_ptr<Privacy::IPrivacyCore> ZantryMoxel::Privacy() {
    return Core::ZantryMoxelServices::Get<::Zantry::Moxel::Privacy::IPrivacyCore>();
}

CrashReport::CrashReportCore& ZantryMoxel::CrashReport() {
    return ZantryMoxelCore::GetCrashReport(false);
}

void ZantryMoxel::SubscribeOnInitFinishedEvent(InitHandler handler) {
    ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(std::move(handler));
}

void ZantryMoxel::UnSubscribeOnInitFinishedEvent(const InitHandler& handler) {
    ZantryMoxelBehaviour::UnSubscribeOnInitFinishedEvent(handler);
}

bool ZantryMoxel::IsInitialized() {
    return ZantryMoxelBehaviour::IsInitFinished();
}

bool ZantryMoxel::UserRequestedToBeForgotten() {
    if (Stand().userRequestedToBeForgotten) return Stand().userRequestedToBeForgotten();
    return Privacy()->UserRequestedToBeForgotten();
}

// ---- Game progress -----------------------------------------------------------------------

void ZantryMoxel::OnGameStarted(GameStartedParameters parameters) {
    if (!ZantryMoxelBehaviour::IsInitFinished())
        Core::ZantryMoxelLogger::Main().ErrorTag(
            TAG,
            "OnGameStarted is called too early. Please subscribe to "
            "ZantryMoxel.SubscribeOnInitFinishedEvent and wait until the Zantry Moxel is "
            "initialized.");
    if (Stand().gameStarted) {
        Stand().gameStarted(parameters.level, parameters.eventContextProperties);
        return;
    }
    // Must come before the tracking call, which moves the parameters away; the level could not be
    // relied on after that.
    CrashReport().LogLevelStart(parameters.level);
    AnalyticsManager::TrackGameStarted(std::move(parameters));
}

void ZantryMoxel::OnGameStarted() {
    OnGameStarted(GameStartedParameters{});
}

void ZantryMoxel::OnGameStarted(const std::string& levelNumber,
                                const EventContextProperties& eventContextProperties) {
    GameStartedParameters parameters;
    parameters.level = levelNumber;
    parameters.eventContextProperties = eventContextProperties;
    OnGameStarted(std::move(parameters));
}

void ZantryMoxel::OnGameFinished(GameFinishedParameters parameters) {
    if (Stand().gameFinished) {
        Stand().gameFinished(parameters.status, parameters.score, parameters.level.value_or(""),
                             parameters.eventContextProperties);
        return;
    }
    // A finish without a level is logged with an empty level name, while analytics below receives
    // the parameters with the level still unset. The level is read here because the next line
    // moves the struct.
    CrashReport().LogLevelFinish(parameters.level.value_or(""));
    AnalyticsManager::TrackGameFinished(std::move(parameters));
    // Counted last, so an exception from crash reporting or analytics leaves the count unchanged.
    // Only finished games reach this line, not started ones.
    ZantryAds::IncrementGamesPlayed();
}

// Counts as a completed level: OnGameFinished(12.5f) gives status true, score 12.5 and no level,
// so crash reporting logs an empty level name.
void ZantryMoxel::OnGameFinished(float score) {
    GameFinishedParameters parameters;
    parameters.status = true;
    parameters.score = score;
    OnGameFinished(std::move(parameters));
}

// Leaves the level unset; use the overload with levelNumber when the finish should name its level.
void ZantryMoxel::OnGameFinished(bool levelComplete, float score,
                                 const EventContextProperties& eventContextProperties) {
    GameFinishedParameters parameters;
    parameters.status = levelComplete;
    parameters.score = score;
    parameters.eventContextProperties = eventContextProperties;
    OnGameFinished(std::move(parameters));
}

void ZantryMoxel::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                                 const EventContextProperties& eventContextProperties) {
    GameFinishedParameters parameters;
    parameters.status = levelComplete;
    parameters.score = score;
    parameters.level = levelNumber;
    parameters.eventContextProperties = eventContextProperties;
    OnGameFinished(std::move(parameters));
}

// Goes to analytics alone: unlike OnGameStarted it logs no level start with crash reporting and
// does not check the init state.
void ZantryMoxel::RestoreGameStarted(const std::string& level, const std::string& id) {
    AnalyticsManager::RestoreGameStarted(level, id);
}

void ZantryMoxel::OnGamePauseButtonClicked(bool pauseStatus) {
    AnalyticsManager::TrackGamePauseButtonClicked(pauseStatus);
}

void ZantryMoxel::OnGameInteractable() {
    if (Stand().gameInteractable) {
        Stand().gameInteractable();
        return;
    }
    AnalyticsManager::OnGameInteractable();
}

void ZantryMoxel::OnItemTransaction(const ItemTransactionParameters& parameters) {
    AnalyticsManager::TrackItemTransaction(parameters);
}

void ZantryMoxel::TrackFunnel(const std::string& funnelName, const std::string& funnelStep,
                              const EventContextProperties* contextProperties) {
    // Without a bound tracker the funnel step is dropped; it is not queued for later.
    if (const auto& track = B().trackFunnel) track(funnelName, funnelStep, contextProperties);
}

// ---- Custom events and QEL context -------------------------------------------------------

void ZantryMoxel::TrackCustomEventWithContext(
    const std::string& eventName, const EventContextProperties& eventContextProperties,
    const std::optional<std::string>& type,
    const std::optional<std::vector<AnalyticsProvider>>& analyticsProviders) {
    if (Stand().customEvent) {
        Stand().customEvent(eventName, eventContextProperties);
        return;
    }
    AnalyticsManager::TrackCustomEvent(eventName, type, analyticsProviders,
                                       &eventContextProperties);
}

// Earlier callers rely on the event going out without these variables, so they stay
// dropped; the warning points to the operation that sends them.
void ZantryMoxel::TrackCustomEvent(
    const std::string& eventName, const EventContextProperties* customVariables,
    const std::optional<std::string>& type,
    const std::optional<std::vector<AnalyticsProvider>>& analyticsProviders) {
    // Null and empty both mean that the caller loses nothing, so only a non-empty set is worth a
    // warning.
    if (customVariables && !customVariables->empty())
        Core::ZantryMoxelLogger::Main().WarnTag(
            TAG, "TrackCustomEvent(" + eventName +
                     ") does not send its custom variables; use TrackCustomEventWithContext to "
                     "send them as the event's context.");
    AnalyticsManager::TrackCustomEvent(eventName, type, analyticsProviders, nullptr);
}

void ZantryMoxel::TrackQELEvent(const std::string& eventName,
                                const std::optional<std::string>& data,
                                const std::optional<std::string>& type,
                                const EventContextProperties* contextVariables) {
    AnalyticsManager::TrackEvent(eventName, data, type, contextVariables);
}

void ZantryMoxel::AddQELSessionContextParameter(
    const std::string& key, const std::string& value,
    const std::vector<std::string>* selectedEventNames) {
    AddContextParameter(key, value, AnalyticsValue(value), selectedEventNames);
}

// Needed for string literals: a const char* converts to bool by a built-in conversion, which C++
// prefers over building a std::string, so without this overload "abc" would be stored as true. A
// null pointer becomes the empty string.
void ZantryMoxel::AddQELSessionContextParameter(
    const std::string& key, const char* value, const std::vector<std::string>* selectedEventNames) {
    AddQELSessionContextParameter(key, std::string(value ? value : ""), selectedEventNames);
}

void ZantryMoxel::AddQELSessionContextParameter(
    const std::string& key, int32_t value, const std::vector<std::string>* selectedEventNames) {
    AddContextParameter(key, value, AnalyticsValue(value), selectedEventNames);
}

void ZantryMoxel::AddQELSessionContextParameter(
    const std::string& key, float value, const std::vector<std::string>* selectedEventNames) {
    AddContextParameter(key, value, AnalyticsValue(value), selectedEventNames);
}

void ZantryMoxel::AddQELSessionContextParameter(
    const std::string& key, bool value, const std::vector<std::string>* selectedEventNames) {
    AddContextParameter(key, value, AnalyticsValue(value), selectedEventNames);
}

// ---- Performance and gaming id -----------------------------------------------------------

void ZantryMoxel::StartTrackScenePerformance(const std::string& sceneName) {
    AnalyticsManager::StartTrackScenePerformance(sceneName);
}
void ZantryMoxel::StopTrackScenePerformance() {
    AnalyticsManager::StopTrackScenePerformance();
}
void ZantryMoxel::StartTrackCustomPerformance(const std::string& key) {
    AnalyticsManager::StartTrackCustomPerformance(key);
}
void ZantryMoxel::StopTrackCustomPerformance(const std::string& key) {
    AnalyticsManager::StopTrackCustomPerformance(key);
}
void ZantryMoxel::SetGamingId(const std::string& gamingId) {
    AnalyticsManager::SetGamingId(gamingId);
}
void ZantryMoxel::ClearGamingId() {
    AnalyticsManager::ClearGamingId();
}
// The hub reports a missing id as an empty string; it is turned into nullopt here so that callers
// need only one test.
std::optional<std::string> ZantryMoxel::GetGamingId() {
    std::string id = AnalyticsManager::GetGamingId();
    if (id.empty()) return std::nullopt;
    return id;
}

// ---- Crash reporting ---------------------------------------------------------------------

void ZantryMoxel::SetCrashReportingUserId(const std::string& userId) {
    CrashReport().SetUserId(userId);
}
void ZantryMoxel::SetCrashReportingUserProfile(const std::string& profile) {
    CrashReport().SetUserProfile(profile);
}
void ZantryMoxel::SetCrashReportingCustomData(const std::string& key, const std::string& value) {
    CrashReport().SetCustomData(key, value);
}
void ZantryMoxel::LogCrashReportingMessage(const std::string& message) {
    CrashReport().Log(message);
}
void ZantryMoxel::LogException(const std::exception& exception) {
    CrashReport().LogException(exception);
}

// ---- Ads ---------------------------------------------------------------------------------

void ZantryMoxel::ShowBanner(std::function<void(float)> onBannerDisplayed) {
    ZantryAds::Banner::Show(std::move(onBannerDisplayed));
}
void ZantryMoxel::HideBanner() {
    ZantryAds::Banner::Hide();
}

void ZantryMoxel::ShowInterstitial(std::function<void(bool)> onComplete, bool ignoreConditions,
                                   const std::string& interstitialType) {
    if (Stand().showInterstitial) {
        Stand().showInterstitial(std::move(onComplete), ignoreConditions, interstitialType);
        return;
    }
    ZantryAds::Interstitial::Show(std::move(onComplete), ignoreConditions, interstitialType);
}
bool ZantryMoxel::IsInterstitialAvailable() {
    return ZantryAds::Interstitial::IsLoaded();
}
// The flag is accepted for its callers but has no effect; the answer is that of the overload
// without it.
bool ZantryMoxel::IsInterstitialAvailable(bool) {
    return ZantryAds::Interstitial::IsLoaded();
}
// Asks ReadyToShow, a different question from IsInterstitialAvailable, which asks only whether an
// ad is loaded.
bool ZantryMoxel::InterstitialCanBeShown() {
    return ZantryAds::Interstitial::ReadyToShow();
}
bool ZantryMoxel::AreInterstitialDisplayConditionsMet() {
    return ZantryAds::Interstitial::AreDisplayConditionsMet();
}

void ZantryMoxel::ShowRewardedVideo(std::function<void(bool)> onComplete,
                                    const std::string& rewardedType) {
    if (Stand().showRewardedVideo) {
        Stand().showRewardedVideo(std::move(onComplete), rewardedType);
        return;
    }
    ZantryAds::RewardedVideo::Show(std::move(onComplete), rewardedType);
}
void ZantryMoxel::OnRewardedVideoButtonShown(const std::string& rewardedType) {
    if (Stand().rewardedVideoButtonShown) {
        Stand().rewardedVideoButtonShown(rewardedType);
        return;
    }
    ZantryAds::RewardedVideo::OnButtonShown(rewardedType);
}
bool ZantryMoxel::IsRewardedVideoAvailable() {
    if (Stand().isRewardedVideoAvailable) return Stand().isRewardedVideoAvailable();
    return ZantryAds::RewardedVideo::IsAvailable();
}
bool ZantryMoxel::IsRewardedVideoAvailable(bool) {
    return IsRewardedVideoAvailable();
}
void ZantryMoxel::SubscribeOnRewardedVideoLoaded(Engine::Delegate<void(bool)> handler) {
    ZantryAds::RewardedVideo::SubscribeOnLoadComplete(std::move(handler));
}
void ZantryMoxel::SubscribeOnRewardedVideoLoaded(Engine::Delegate<void(bool)> handler, bool) {
    ZantryAds::RewardedVideo::SubscribeOnLoadComplete(std::move(handler));
}
// The handler is passed on as a delegate for the ads module to match, so give the same delegate
// that was subscribed.
void ZantryMoxel::UnSubscribeOnRewardedVideoLoaded(const Engine::Delegate<void(bool)>& handler) {
    ZantryAds::RewardedVideo::UnsubscribeOnLoadComplete(handler);
}
void ZantryMoxel::SubscribeOnRewardedVideoNotAvailable(Engine::Delegate<void()> handler) {
    ZantryAds::RewardedVideo::SubscribeOnNotAvailable(std::move(handler));
}
void ZantryMoxel::UnsubscribeOnRewardedVideoNotAvailable(const Engine::Delegate<void()>& handler) {
    ZantryAds::RewardedVideo::UnsubscribeOnNotAvailable(handler);
}
void ZantryMoxel::SubscribeToBannerClicked(Engine::Delegate<void()> handler) {
    ZantryAds::Banner::SubscribeOnClicked(std::move(handler));
}
void ZantryMoxel::UnsubscribeToBannerClicked(const Engine::Delegate<void()>& handler) {
    ZantryAds::Banner::UnsubscribeOnClicked(handler);
}
bool ZantryMoxel::IsBannerAvailable() {
    return ZantryAds::Banner::IsAvailable();
}
float ZantryMoxel::GetNativeBannerHeightInDp() {
    return ZantryAds::Banner::GetNativeHeightInDp();
}
float ZantryMoxel::GetNativeBannerHeightInPx() {
    return ZantryAds::Banner::GetNativeHeightInPx();
}
void ZantryMoxel::SetMuteAds(bool mute) {
    ZantryAds::SetMuteAds(mute);
}
std::optional<std::string> ZantryMoxel::GetSelectedMediationName() {
    return ZantryAds::GetSelectedMediationName();
}
// The path is written from the global scope because inside this class the name Internal finds the
// nested struct and not the namespace.
void ZantryMoxel::SetAdsUserId(const std::optional<std::string>& userId) {
    ::Zantry::Moxel::Internal::Ads::MediationUserIdManager::SetCustomUserId(userId);
}

void ZantryMoxel::SetInterstitialAdsDisplayConditions(int32_t, int32_t, int32_t, int32_t, int32_t,
                                                      int32_t) {}
void ZantryMoxel::SetInterstitialAtLaunchConditions(bool, int32_t, int32_t) {}
void ZantryMoxel::SetAdUnit(int32_t, const std::string&) {}
void ZantryMoxel::ShowGDPRBanner() {}

// Both arguments are ignored. The message goes out under the tag AudioAdsManager and ends with the
// link in F(), which Internal::SetAudioAdDocumentationLink can replace.
void ZantryMoxel::SetAudioAdPosition(AudioAdPosition, Engine::Vector2Int) {
    ::Zantry::Moxel::Internal::Ads::AdsLogger::Main().ErrorTag(
        "AudioAdsManager",
        "Please instantiate AudioAdPositionBehaviour prefab instead of using "
        "ZantryMoxel.SetAudioAdPosition(AudioAdPosition position, Vector2Int offset), "
        "documentation: " +
            F().audioAdDocumentationLink);
}

// ---- App rater ---------------------------------------------------------------------------

void ZantryMoxel::TryToShowAppRater() {
    // Does nothing when no app rater is bound.
    if (const auto& show = B().tryToShowAppRater) show();
}

// ---- Privacy -----------------------------------------------------------------------------

void ZantryMoxel::ShowGDPRSettings(std::function<void()> onSettingsClosed) {
    if (Stand().showPrivacySettings) {
        Stand().showPrivacySettings(std::move(onSettingsClosed));
        return;
    }
    Privacy()->OpenPrivacySettings(std::move(onSettingsClosed));
}
bool ZantryMoxel::AdsConsentGiven() {
    return Privacy()->HasAdsConsent();
}
bool ZantryMoxel::AnalyticsConsentGiven() {
    if (Stand().analyticsConsentGiven) return Stand().analyticsConsentGiven();
    return Privacy()->HasAnalyticsConsent();
}
bool ZantryMoxel::IsAnalyticsEnforcementEnabled() {
    return Privacy()->IsAdjustEnforcementEnabled();
}
void ZantryMoxel::RequestGdprApplicability(std::function<void(bool)> callback) {
    if (callback) callback(true);
}
// The privacy events belong to the SDK host; the subscribe and unsubscribe pairs here only add to
// and remove from them.
void ZantryMoxel::SubscribeToOnPrivacyOpened(Engine::Delegate<void()> handler) {
    ZantryMoxelBehaviour::OnPrivacyOpened().Add(std::move(handler));
}
void ZantryMoxel::UnsubscribeToOnPrivacyOpened(const Engine::Delegate<void()>& handler) {
    ZantryMoxelBehaviour::OnPrivacyOpened().Remove(handler);
}
void ZantryMoxel::SubscribeToOnPrivacyClosed(Engine::Delegate<void()> handler) {
    ZantryMoxelBehaviour::OnPrivacyClosed().Add(std::move(handler));
}
void ZantryMoxel::UnsubscribeToOnPrivacyClosed(const Engine::Delegate<void()>& handler) {
    ZantryMoxelBehaviour::OnPrivacyClosed().Remove(handler);
}
void ZantryMoxel::SubscribeToDeleteDataRequested(Engine::Delegate<void()> handler) {
    ZantryMoxelBehaviour::OnDeleteDataRequested().Add(std::move(handler));
}
void ZantryMoxel::UnsubscribeToDeleteDataRequested(const Engine::Delegate<void()>& handler) {
    ZantryMoxelBehaviour::OnDeleteDataRequested().Remove(handler);
}
// Both privacy answers are read before the slot is tested, so this needs a registered core even
// when no refresher is bound.
void ZantryMoxel::GetAdjustId(std::function<void(const std::optional<std::string>&)> callback) {
    const auto core = Privacy();
    const bool adsConsent = core->HasAdsConsent();
    const bool enforcement = core->IsAdjustEnforcementEnabled();
    if (const auto& refresh = B().refreshAdjustId) {
        // The refresher owns the callback from here on and decides when it runs.
        refresh(adsConsent, enforcement, std::move(callback));
        return;
    }
    // With no refresher the caller still gets an answer, during this call, instead of waiting for
    // one that would not come.
    if (callback) callback(std::nullopt);
}

// ---- Remote configuration ----------------------------------------------------------------

bool ZantryMoxel::ReadInto(const std::type_info& type, void* item,
                           ZantryMoxelBindings::ItemRead read, bool guarded) {
    // False when no reader is bound or when the reader refuses. The item must be a live object of
    // exactly the given type, since the reader gets it as void*. On false the templates drop
    // whatever was written: ReadItem returns null and ReadItemOrDefault returns a fresh T.
    const auto& reader = B().readItem;
    return reader && reader(type, item, read, guarded);
}

// An unbound reader gives an empty list, so callers can loop without a test. ReadRecords then
// leaves out records that do not convert to the asked type.
std::vector<Engine::AnyRecord> ZantryMoxel::ReadAll(const std::type_info& type,
                                                    ZantryMoxelBindings::RecordRead read,
                                                    bool guarded) {
    if (const auto& records = B().readRecords) return records(type, read, guarded);
    return {};
}

// An unbound slot counts as not ready.
bool ZantryMoxel::IsZantryOrvelReady() {
    const auto& ready = B().isZantryOrvelReady;
    return ready && ready();
}

std::string ZantryMoxel::GetPlayerCohortName() {
    const auto& name = B().mainAbTestCohortName;
    // Three cases end in "Default": no slot bound, no cohort, and a cohort with an empty name. A
    // cohort named "B" is returned as "B".
    const std::optional<std::string> cohort = name ? name() : std::nullopt;
    if (!cohort || cohort->empty()) return kDefaultCohortName;
    return *cohort;
}

// Gives the ids; GetPlayerCohortNames gives the names. Both are empty when the slot is unbound,
// with no "Default" entry put in.
std::vector<std::string> ZantryMoxel::GetPlayerCohorts() {
    const auto& ids = B().abTestCohortIds;
    return ids ? ids() : std::vector<std::string>{};
}

std::vector<std::string> ZantryMoxel::GetPlayerCohortNames() {
    const auto& names = B().abTestCohortNames;
    return names ? names() : std::vector<std::string>{};
}

void ZantryMoxel::RefreshRemoteConfig() {
    // Never cancelled; the task is dropped.
    RefreshRemoteConfigAsync(Engine::CancellationToken::None());
}

Engine::Task<ZantryMoxel::RefreshResult> ZantryMoxel::RefreshRemoteConfigAsync(
    Engine::CancellationToken cancellation) {
    // The token is moved to the client, which alone can act on a cancellation.
    if (const auto& refresh = B().refreshRemoteConfig) return refresh(std::move(cancellation));
    // An already finished task with a default result, so a caller that awaits it goes on at once
    // even though no client is bound.
    return Engine::Tasks::FromResult(RefreshResult{});
}

// The handler is handed to the client that is bound at this moment; when there is none it is not
// kept for later.
void ZantryMoxel::AddOnRemoteConfigRefreshed(RefreshHandler handler) {
    if (const auto& add = B().subscribeRemoteConfigRefreshed) add(std::move(handler));
}

void ZantryMoxel::RemoveOnRemoteConfigRefreshed(const RefreshHandler& handler) {
    if (const auto& remove = B().unsubscribeRemoteConfigRefreshed) remove(handler);
}

// ---- Backend identity --------------------------------------------------------------------

bool ZantryMoxel::IsHurlicEnabled() {
    // Unbound means not enabled.
    const auto& enabled = B().isHurlicEnabled;
    return enabled && enabled();
}

// Has an effect only when the slot is already bound; the values are not stored here for a later
// binding.
void ZantryMoxel::SetHurlicConnection(const std::string& endpoint, const std::string& serverKey) {
    if (const auto& set = B().setHurlicConnection) set(endpoint, serverKey);
}

void ZantryMoxel::SetPreviousHurlicDeviceId(const std::string& previousDeviceId) {
    if (const auto& set = B().setPreviousHurlicDeviceId) set(previousDeviceId);
}

// Nullopt stands both for an unbound slot and for a bound one that has no id yet, so the caller
// cannot tell the two apart.
std::optional<std::string> ZantryMoxel::GetHurlicDeviceId() {
    const auto& id = B().stickyDeviceId;
    return id ? id() : std::nullopt;
}

void ZantryMoxel::NotifyHurlicSignedOut() {
    // An unbound query counts as not connected, so the ports are connected first whenever a
    // connector is available.
    const auto& connected = B().zantryOrvelPortsConnected;
    if (!(connected && connected()))
        if (const auto& connect = B().connectZantryOrvelPorts) connect();
    // Looked up after the connect step, so a notifier that gets bound during that step is still
    // called.
    if (const auto& notify = B().notifyHurlicSignedOut) notify();
}

void ZantryMoxel::NotifyHurlicSignedIn(const std::optional<std::string>& previousDeviceId) {
    if (const auto& notify = B().notifyHurlicSignedIn) notify(previousDeviceId);
}

// ---- Attribution -------------------------------------------------------------------------

Engine::Event<>& ZantryMoxel::OnAttributionChanged() {
    // Hands out the event itself, so callers add and remove their handlers on it directly.
    return F().onAttributionChanged;
}

bool ZantryMoxel::HasAttributionChangedSinceInitialization() {
    return F().hasAttributionChangedSinceInitialization;
}

void ZantryMoxel::InvokeAttributionChanged() {
    // Set before the subscribers run, so one that asks HasAttributionChangedSinceInitialization
    // during its call already gets true.
    F().hasAttributionChangedSinceInitialization = true;
    // The handler gets null when what was thrown is not a std::exception; the log then says
    // "unknown exception". A subscriber that throws is logged and does not reach the caller.
    F().onAttributionChanged.InvokeGuardedWith([](const std::exception* e) {
        Core::ZantryMoxelLogger::Main().ErrorTagFormat(
            TAG, "Attribution subscriber threw, ignored: {0}",
            {e ? Core::Diagnostics::FormatArg(*e)
               : Core::Diagnostics::FormatArg("unknown exception")});
    });
}

// Clears only the flag; the subscribers stay and are called again on the next change.
void ZantryMoxel::ResetAttributionChangedState() {
    F().hasAttributionChangedSinceInitialization = false;
}

// ---- Internal ----------------------------------------------------------------------------

void ZantryMoxel::Internal::FinishInit(const ZantryMoxelInitCallbackResult& result) {
    ZantryMoxelBehaviour::Internal::FinishInit(result);
}

const std::optional<ZantryMoxelInitCallbackResult>& ZantryMoxel::Internal::result() {
    return ZantryMoxelBehaviour::Internal::Result();
}

void ZantryMoxel::Internal::Reset() {
    ZantryMoxelBehaviour::Internal::Reset();
    ZantryMoxelCore::Internal::Reset();
    // Makes the next Settings() load again. Code that still holds the old shared pointer keeps a
    // valid object.
    F().settings.reset();
    F().onAttributionChanged.Clear();
    F().hasAttributionChangedSinceInitialization = false;
}

void ZantryMoxel::Internal::RaisePrivacyClosed() {
    ZantryMoxelBehaviour::OnPrivacyClosed().Invoke();
}

void ZantryMoxel::Internal::SetItemReader(
    std::function<bool(const std::type_info&, void*)> reader) {
    // An empty reader must clear the slot and not be wrapped: a wrapper around it would look
    // bound, and calling the empty std::function inside would throw on the first read. Once
    // cleared, GetItem gives null and GetItemOrDefault a default T.
    if (!reader) {
        B().readItem = nullptr;
        return;
    }
    // Adapts the two-argument reader to the slot by dropping the kind of read and the guarded
    // flag, so it cannot tell GetItem from GetItemOrDefault. EarlyZantryOrvel's single-item reads
    // use the same slot and reach it too.
    B().readItem = [reader = std::move(reader)](const std::type_info& type, void* item,
                                                ZantryMoxelBindings::ItemRead,
                                                bool) { return reader(type, item); };
}

void ZantryMoxel::Internal::SetAudioAdDocumentationLink(std::string link) {
    F().audioAdDocumentationLink = std::move(link);
}

// A live reference to the state used by the operations above: assign a function to replace a
// module and nullptr to return to the real one.
ZantryMoxel::Internal::Backends& ZantryMoxel::Internal::backends() {
    return F().backends;
}

}  // namespace Zantry::Moxel
