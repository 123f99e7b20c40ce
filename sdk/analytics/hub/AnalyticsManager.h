#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/AnalyticsGdprConsent.h"
#include "sdk/analytics/hub/AnalyticsImplementationMapper.h"
#include "sdk/analytics/hub/AnalyticsProvider.h"
#include "sdk/analytics/hub/AnalyticsRefactorRemoteConfig.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/hub/AttributionAnalyticsInfo.h"
#include "sdk/analytics/hub/AttributionData.h"
#include "sdk/analytics/hub/BaseAnalyticsProviderWithLogger.h"
#include "sdk/analytics/hub/GameFinishedParameters.h"
#include "sdk/analytics/hub/GameStartedParameters.h"
#include "sdk/analytics/hub/IAnalyticsProvider.h"
#include "sdk/analytics/hub/ItemTransactionParameters.h"
#include "sdk/analytics/hub/LoadingTimeAnalyticsInfo.h"
#include "sdk/analytics/hub/PerformanceMetricsAnalyticsInfo.h"
#include "sdk/analytics/hub/QelEventName.h"
#include "sdk/analytics/hub/RsConfigStatusEventDispatcher.h"
#include "sdk/analytics/hub/RsConfigStatusOrigin.h"
#include "sdk/analytics/hub/ZantryOrvelAbTestAnalyticsInfo.h"
#include "sdk/analytics/hub/ZantryOrvelInitAnalyticsInfo.h"
#include "sdk/analytics/performance/LoadingTimerManager.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

// The client events of the commerce and social family: each has a Track<stem>() that raises
// On<stem>Event() with no data, no checks and no counters.
#define ZANTRY_ANALYTICS_CLIENT_EVENTS(X) \
    X(StartTrial)                         \
    X(PageView)                           \
    X(ViewItem)                           \
    X(AddToCart)                          \
    X(RemoveFromCart)                     \
    X(ViewCart)                           \
    X(WishlistUpdated)                    \
    X(AddPaymentInfo)                     \
    X(TutorialComplete)                   \
    X(EnergyDepleted)                     \
    X(UseProp)                            \
    X(GameShopEnter)                      \
    X(GenerateLead)                       \
    X(Login)                              \
    X(SignUp)                             \
    X(Search)                             \
    X(ProductReview)                      \
    X(AccountVerificationStart)           \
    X(AccountVerificationComplete)        \
    X(AccountLinked)                      \
    X(FriendInvite)                       \
    X(GiftTransaction)                    \
    X(GroupJoined)                        \
    X(ChatSent)                           \
    X(PostView)                           \
    X(PostCreated)                        \
    X(RefundRequested)                    \
    X(FinancialDeposit)                   \
    X(FinancialWithdraw)                  \
    X(FinancialTransaction)               \
    X(Order)                              \
    X(GroupCreated)                       \
    X(RoleCreated)                        \
    X(AchievementUnlocked)

// The one static hub through which the facade, the SDK's start-up and the SDK's modules
// report what happens. Each report updates the counters and timers, fills in defaults and
// raises a typed event at once, synchronously, to the handlers subscribed at that moment,
// in subscription order and without a guard of its own: the hub never queues and never
// filters by consent; every provider guards, queues or drops on its own.
//
// The hub starts at its first use (any member): it loads the analytics settings and builds
// the registered providers (AnalyticsProviderRegistry), whose constructors subscribe.
// Instantiate picks the QEL path once remote configuration is known; Initialize starts
// every provider with the consent. Main thread only.
class AnalyticsManager {
public:
    static constexpr const char* TAG = "ZantryAnalytics";
    static constexpr const char* NO_GAME_LEVEL = "game";
    static constexpr const char* GAMING_ID_KEY = "ZANTRYMOXEL_GAMING_ID";

    using NoArgsEvent = Engine::Event<>;
    // (event name, data as JSON text, event type, context variables)
    using TrackEventDelegate =
        Engine::Event<const std::string&, const std::optional<std::string>&,
                      const std::optional<std::string>&, const EventContextProperties*>;
    // (event name, data, event type, context variables)
    using TrackEventWithDictionaryDataDelegate =
        Engine::Event<QelEventName, const AnalyticsDictionary*, const std::optional<std::string>&,
                      const EventContextProperties*>;
    // (event name, event type, destinations, context variables)
    using TrackCustomEventDelegate =
        Engine::Event<const std::string&, const std::optional<std::string>&,
                      const std::vector<AnalyticsProvider>&, const EventContextProperties*>;
    // (funnel, step, step position, context variables)
    using TrackZantryFunnelEventDelegate = Engine::Event<const std::string&, const std::string&,
                                                         int32_t, const EventContextProperties*>;
    // (games played, new best score)
    using GamePlayedDelegate = Engine::Event<int32_t, bool>;
    using LoadingTimeEvent = Engine::Event<const LoadingTimeAnalyticsInfo&>;

    // --- Life cycle ---------------------------------------------------------------------

    // Once, after remote configuration: picks the QEL path (the override when given, else
    // the remote record) and tells every provider the mediation.
    static void Instantiate(
        const std::string& mediation,
        const std::optional<AnalyticsRefactorRemoteConfig>& overrideConfig = std::nullopt);
    // Starts every provider with the privacy module's consent record (null for none);
    // answers how many providers failed to start.
    template <GdprConsentRecord Consent>
    static int32_t Initialize(const Consent* consent) {
        return InitializeWithConsent(
            AnalyticsImplementationMapper::MapToAnalyticsGdprConsent(consent));
    }
    template <GdprConsentRecord Consent>
    static int32_t Initialize(const Consent& consent) {
        return Initialize(&consent);
    }
    static int32_t InitializeWithConsent(const std::optional<AnalyticsGdprConsent>& consent);
    static void UpdateMediation(const std::string& mediation);
    static void OnApplicationPause(bool pauseStatus);
    static void OnApplicationFocus(bool hasFocus);
    static void Dispose();

    // --- Reports ------------------------------------------------------------------------

    static void TrackApplicationLaunch();
    static void TrackOpenZMDebugger();
    static void TrackGameStarted(GameStartedParameters parameters);
    // Pauses (true) or resumes (false) the game timer.
    static void TrackGamePauseButtonClicked(bool pauseStatus);
    static void TrackGameFinished(GameFinishedParameters parameters);
    // A game running again after a restore: no timer, no event.
    static void RestoreGameStarted(const std::string& level, const std::string& id);
    // To the listed destinations, or the default ones when the list is missing or empty.
    static void TrackCustomEvent(
        const std::string& eventName, const std::optional<std::string>& type = std::nullopt,
        const std::optional<std::vector<AnalyticsProvider>>& analyticsProviders = std::nullopt,
        const EventContextProperties* contextVariables = nullptr);
    static void TrackCustomQelEvent(const std::string& eventName,
                                    const EventContextProperties* contextVariables = nullptr,
                                    const std::optional<std::string>& type = std::nullopt);
    static void TrackEvent(const std::string& eventName, const std::optional<std::string>& data,
                           const std::optional<std::string>& eventType = std::nullopt,
                           const EventContextProperties* contextVariables = nullptr);
    static void TrackEvent(QelEventName eventName, const AnalyticsDictionary* data,
                           const std::optional<std::string>& eventType = std::nullopt,
                           const EventContextProperties* contextVariables = nullptr);
    static void TrackItemTransaction(const ItemTransactionParameters& parameters);
    static void TrackZoCallEvent(RsConfigStatusOrigin origin, const std::string& url);
    static void TrackZoApplyConfigEvent(RsConfigStatusOrigin origin, bool timeout);
    static void TrackZoStatusEvent(RsConfigStatusOrigin origin,
                                   const ZantryOrvelInitAnalyticsInfo& info,
                                   const std::string& errorMessage,
                                   const AnalyticsDictionary* transportData);
    static void TrackZantryOrvelAbTestAssignment(const ZantryOrvelAbTestAnalyticsInfo& info);
    static void TrackZantryOrvelAbTestExit(const ZantryOrvelAbTestAnalyticsInfo& info);
    static void TrackPerformanceMetrics(const PerformanceMetricsAnalyticsInfo& info);
    static void TrackZantryFunnel(const std::string& funnelName, const std::string& stepName,
                                  int32_t stepPosition,
                                  const EventContextProperties* contextVariables);
    static void NotifyAttributionReceived(const AttributionAnalyticsInfo& info);
    static void TrackAttribution(const AttributionAnalyticsInfo& info);
    // The first answer of the providers that know the attribution, in list order.
    static std::optional<AttributionData> GetAttributionData();

#define ZANTRY_ANALYTICS_DECLARE_CLIENT_EVENT(Stem) \
    static void Track##Stem();                      \
    static NoArgsEvent& On##Stem##Event();
    ZANTRY_ANALYTICS_CLIENT_EVENTS(ZANTRY_ANALYTICS_DECLARE_CLIENT_EVENT)
#undef ZANTRY_ANALYTICS_DECLARE_CLIENT_EVENT
    static void TrackLevelStart(int32_t level);
    static void TrackLevelComplete(int32_t level);
    static Engine::Event<int32_t>& OnLevelStartEvent();
    static Engine::Event<int32_t>& OnLevelCompleteEvent();

    // --- Loading times ------------------------------------------------------------------

    // The global loading time, reported once per run.
    static void OnGameInteractable();
    static void StartTrackingZantryMoxelSDKInitializationLoadingTime();
    static void TrackZantryMoxelSDKInitializationLoadingTime();
    static void TrackEngineEngineStarted();
    static void StartPrivacyFlowTimer();
    static void StopPrivacyFlowTimer();
    static void TrackPrivacyLoadingTime();
    static void StartPrivacyScreenDisplayingTimer();
    static void StopPrivacyScreenDisplayingTimer();
    static void StartAttDisplayingTimer();
    static void StopAttDisplayingTimer();
    static LoadingTimerManager& LoadingTimes();

    // --- Performance sampling windows ---------------------------------------------------

    static void StartTrackScenePerformance(const std::string& sceneName);
    static void StopTrackScenePerformance();
    static void StartTrackCustomPerformance(const std::string& key);
    static void StopTrackCustomPerformance(const std::string& key);

    // --- State --------------------------------------------------------------------------

    // Disabled when not enabled; else Error -> ERROR, Warning -> WARNING, others -> DEBUG.
    static void SetLogLevel(bool enable, Engine::LogType globalLevel);
    // The stored gaming id ("" when there is none).
    static std::string GetGamingId();
    static void SetGamingId(const std::string& gamingId);
    static void ClearGamingId();
    static std::shared_ptr<BaseAnalyticsProviderWithLogger> GetProviderLoggerWithEnum(
        AnalyticsProvider providerEnum);
    // Whether the run took the worker-thread QEL path. Safe from any thread; does not start
    // the hub.
    static bool IsQelV2Active();
    // The providers the settings turn on that the hub did not build (names of their
    // classes, in slot order): a destination switched on whose module is not registered, or
    // whose construction failed. Empty when every destination named was built.
    static std::vector<std::string> MissingProviders();
    // True between a game start (or restore) and its finish.
    static bool HasGameStarted();
    static bool HasApplicationLaunched();
    static bool IsInitialized();
    static std::optional<AnalyticsRefactorRemoteConfig> CachedAnalyticsRefactorRemoteConfig();
    static RsConfigStatusEventDispatcher& GetRsConfigStatusEventDispatcher();
    static std::shared_ptr<const AnalyticsSettings> Settings();
    static std::vector<std::shared_ptr<IAnalyticsProvider>> Providers();
    // The destinations of a custom event that names none.
    static std::vector<AnalyticsProvider> DefaultAnalyticsProviders();

    // --- Events -------------------------------------------------------------------------

    static NoArgsEvent& OnApplicationFirstLaunchEvent();
    static NoArgsEvent& OnApplicationLaunchEvent();
    static Engine::Event<const GameStartedParameters&>& OnGameStartedEvent();
    static Engine::Event<const GameFinishedParameters&>& OnGameFinishedEvent();
    static GamePlayedDelegate& OnGamePlayed();
    static TrackCustomEventDelegate& OnTrackCustomEvent();
    static TrackEventDelegate& OnTrackEvent();
    static TrackEventWithDictionaryDataDelegate& OnTrackEventWithDictionaryData();
    static Engine::Event<const ItemTransactionParameters&>& OnTrackItemTransactionEvent();
    static NoArgsEvent& OnZMDebuggerOpenedEvent();
    static Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>&
    OnTrackZantryOrvelAbTestAssignmentEvent();
    static Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>&
    OnTrackZantryOrvelAbTestExitEvent();
    static Engine::Event<const PerformanceMetricsAnalyticsInfo&>& OnTrackPerformanceMetricsEvent();
    static TrackZantryFunnelEventDelegate& OnTrackZantryFunnelEvent();
    static Engine::Event<const AttributionAnalyticsInfo&>& OnAttributionReceivedEvent();
    static Engine::Event<const AttributionAnalyticsInfo&>& OnAttributionChangedEvent();
    static LoadingTimeEvent& OnGameInteractableEvent();
    static LoadingTimeEvent& OnZantryMoxelSDKInitializedEvent();
    static LoadingTimeEvent& OnPrivacyInitializedEvent();
    static LoadingTimeEvent& OnEngineEngineStartedEvent();

    struct Internal {
        // Forgets the hub: its providers, subscribers, timers and flags (a new process, for
        // tests). The next use starts it again.
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::Analytics
