#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "sdk/analytics/hub/AnalyticsProvider.h"
#include "sdk/analytics/hub/GameFinishedParameters.h"
#include "sdk/analytics/hub/GameStartedParameters.h"
#include "sdk/analytics/hub/ItemTransactionParameters.h"
#include "sdk/core/EventContextProperties.h"
#include "sdk/startup/AudioAdPosition.h"
#include "sdk/startup/ZantryMoxelAnalyticsEvents.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/ZantryMoxelInitCallbackResult.h"

namespace Zantry::Moxel {

class ZantrySettings;
namespace Privacy {
class IPrivacyCore;
}
namespace CrashReport {
class CrashReportCore;
}

// The SDK's one static entry point for the game and the SDK's optional modules. It holds
// almost no state: every operation forwards to the SDK host, the analytics hub, the ads
// module, crash reporting, the privacy core or the remote-configuration client, and takes
// whatever that module does at the moment (an ad show completes at once with false before
// the ads module exists; a read gives the default). Only OnGameStarted checks the init
// state, and only to log. No operation catches its module's exceptions. Main thread.
class ZantryMoxel {
public:
    using InitHandler = Engine::Delegate<void(const ZantryMoxelInitCallbackResult&)>;
    using AnalyticsProvider = ::Zantry::Moxel::Internal::Analytics::AnalyticsProvider;
    using GameStartedParameters = ::Zantry::Moxel::Internal::Analytics::GameStartedParameters;
    using GameFinishedParameters = ::Zantry::Moxel::Internal::Analytics::GameFinishedParameters;
    using ItemTransactionParameters =
        ::Zantry::Moxel::Internal::Analytics::ItemTransactionParameters;
    using RefreshResult = ZantryMoxelBindings::RefreshResult;
    using RefreshHandler = ZantryMoxelBindings::RefreshHandler;

    // Typed configuration reads without the read-before-init report, for code that reads
    // last session's configuration before init on purpose.
    class EarlyReader {
    public:
        template <class T>
        std::shared_ptr<T> GetItem() const {
            return ReadItem<T>(false);
        }
        template <class T>
        T GetItemOrDefault() const {
            return ReadItemOrDefault<T>(false);
        }
        template <class T>
        std::vector<std::shared_ptr<T>> GetItems() const {
            return ReadRecords<T>(ZantryMoxelBindings::RecordRead::Items, false);
        }
        template <class T>
        std::vector<std::shared_ptr<T>> GetItemsOrDefaults() const {
            return ReadRecords<T>(ZantryMoxelBindings::RecordRead::ItemsOrDefaults, false);
        }
        template <class T>
        std::vector<std::shared_ptr<T>> GetSubclassesItems() const {
            return ReadRecords<T>(ZantryMoxelBindings::RecordRead::SubclassesItems, false);
        }
    };

    // The client analytics events.
    static ZantryMoxelAnalyticsEvents Analytics;
    static const EarlyReader EarlyZantryOrvel;

    // --- SDK state and init event -------------------------------------------------------
    static std::string Version();
    // The cached settings; loaded by name on first use (none when there is no asset).
    static std::shared_ptr<const ZantrySettings> Settings();
    // Throws the locator's invalid-operation exception before the host registered it.
    static std::shared_ptr<::Zantry::Moxel::Privacy::IPrivacyCore> Privacy();
    static ::Zantry::Moxel::CrashReport::CrashReportCore& CrashReport();
    // Handlers run once, in subscription order, each guarded; the same handler is kept
    // once; after init finished a new handler runs at once, during this call, unguarded.
    static void SubscribeOnInitFinishedEvent(InitHandler handler);
    static void UnSubscribeOnInitFinishedEvent(const InitHandler& handler);
    static bool IsInitialized();
    static bool UserRequestedToBeForgotten();

    // --- Game progress ------------------------------------------------------------------
    static void OnGameStarted(GameStartedParameters parameters);
    static void OnGameStarted();
    static void OnGameStarted(const std::string& levelNumber,
                              const EventContextProperties& eventContextProperties);
    static void OnGameFinished(GameFinishedParameters parameters);
    static void OnGameFinished(float score);
    static void OnGameFinished(bool levelComplete, float score,
                               const EventContextProperties& eventContextProperties);
    static void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                               const EventContextProperties& eventContextProperties);
    static void RestoreGameStarted(const std::string& level, const std::string& id);
    static void OnGamePauseButtonClicked(bool pauseStatus);
    static void OnGameInteractable();
    static void OnItemTransaction(const ItemTransactionParameters& parameters);
    static void TrackFunnel(const std::string& funnelName, const std::string& funnelStep,
                            const EventContextProperties* contextProperties = nullptr);

    // --- Custom events and QEL context --------------------------------------------------
    static void TrackCustomEventWithContext(
        const std::string& eventName, const EventContextProperties& eventContextProperties,
        const std::optional<std::string>& type = std::nullopt,
        const std::optional<std::vector<AnalyticsProvider>>& analyticsProviders = std::nullopt);
    // The custom variables are not sent: the event carries no context (a warning says so
    // when some were given).
    static void TrackCustomEvent(
        const std::string& eventName, const EventContextProperties* customVariables = nullptr,
        const std::optional<std::string>& type = std::nullopt,
        const std::optional<std::vector<AnalyticsProvider>>& analyticsProviders = std::nullopt);
    static void TrackQELEvent(const std::string& eventName, const std::optional<std::string>& data,
                              const std::optional<std::string>& type = std::nullopt,
                              const EventContextProperties* contextVariables = nullptr);
    // To the events named when some are given, else to every event; the QEL client first,
    // then the second analytics pipeline.
    static void AddQELSessionContextParameter(
        const std::string& key, const std::string& value,
        const std::vector<std::string>* selectedEventNames = nullptr);
    static void AddQELSessionContextParameter(
        const std::string& key, const char* value,
        const std::vector<std::string>* selectedEventNames = nullptr);
    static void AddQELSessionContextParameter(
        const std::string& key, int32_t value,
        const std::vector<std::string>* selectedEventNames = nullptr);
    static void AddQELSessionContextParameter(
        const std::string& key, float value,
        const std::vector<std::string>* selectedEventNames = nullptr);
    static void AddQELSessionContextParameter(
        const std::string& key, bool value,
        const std::vector<std::string>* selectedEventNames = nullptr);

    // --- Performance and gaming id ------------------------------------------------------
    static void StartTrackScenePerformance(const std::string& sceneName);
    static void StopTrackScenePerformance();
    static void StartTrackCustomPerformance(const std::string& key);
    static void StopTrackCustomPerformance(const std::string& key);
    static void SetGamingId(const std::string& gamingId);
    static void ClearGamingId();
    // None when no gaming id is stored.
    static std::optional<std::string> GetGamingId();

    // --- Crash reporting (nothing before it started) ------------------------------------
    static void SetCrashReportingUserId(const std::string& userId);
    static void SetCrashReportingUserProfile(const std::string& profile);
    static void SetCrashReportingCustomData(const std::string& key, const std::string& value);
    static void LogCrashReportingMessage(const std::string& message);
    static void LogException(const std::exception& exception);

    // --- Ads ----------------------------------------------------------------------------
    static void ShowBanner(std::function<void(float)> onBannerDisplayed = nullptr);
    static void HideBanner();
    // onComplete runs exactly once, on the main thread, with whether an ad was shown.
    static void ShowInterstitial(std::function<void(bool)> onComplete,
                                 bool ignoreConditions = false,
                                 const std::string& interstitialType = "");
    static bool IsInterstitialAvailable();
    static bool IsInterstitialAvailable(bool showLogs);
    static bool InterstitialCanBeShown();
    static bool AreInterstitialDisplayConditionsMet();
    // onComplete runs exactly once, on the main thread, with whether the reward was granted.
    static void ShowRewardedVideo(std::function<void(bool)> onComplete,
                                  const std::string& rewardedType = "");
    static void OnRewardedVideoButtonShown(const std::string& rewardedType);
    static bool IsRewardedVideoAvailable();
    static bool IsRewardedVideoAvailable(bool showLogs);
    static void SubscribeOnRewardedVideoLoaded(Engine::Delegate<void(bool)> handler);
    static void SubscribeOnRewardedVideoLoaded(Engine::Delegate<void(bool)> handler, bool showLogs);
    static void UnSubscribeOnRewardedVideoLoaded(const Engine::Delegate<void(bool)>& handler);
    static void SubscribeOnRewardedVideoNotAvailable(Engine::Delegate<void()> handler);
    static void UnsubscribeOnRewardedVideoNotAvailable(const Engine::Delegate<void()>& handler);
    static void SubscribeToBannerClicked(Engine::Delegate<void()> handler);
    static void UnsubscribeToBannerClicked(const Engine::Delegate<void()>& handler);
    static bool IsBannerAvailable();
    static float GetNativeBannerHeightInDp();
    static float GetNativeBannerHeightInPx();
    static void SetMuteAds(bool mute);
    static std::optional<std::string> GetSelectedMediationName();
    static void SetAdsUserId(const std::optional<std::string>& userId);
    // Kept for older games; they change nothing: display conditions come from remote
    // configuration and the settings.
    static void SetInterstitialAdsDisplayConditions(int32_t, int32_t, int32_t, int32_t, int32_t,
                                                    int32_t);
    static void SetInterstitialAtLaunchConditions(bool, int32_t, int32_t);
    static void SetAdUnit(int32_t adUnitType, const std::string& adUnit);
    static void ShowGDPRBanner();
    // Changes nothing; logs where to place audio ads instead.
    static void SetAudioAdPosition(AudioAdPosition position, Engine::Vector2Int offset);

    // --- App rater ----------------------------------------------------------------------
    static void TryToShowAppRater();

    // --- Privacy (the first four throw before the privacy core is registered) -----------
    static void ShowGDPRSettings(std::function<void()> onSettingsClosed);
    static bool AdsConsentGiven();
    static bool AnalyticsConsentGiven();
    static bool IsAnalyticsEnforcementEnabled();
    // Calls back at once with true when a callback is given.
    static void RequestGdprApplicability(std::function<void(bool)> callback);
    static void SubscribeToOnPrivacyOpened(Engine::Delegate<void()> handler);
    static void UnsubscribeToOnPrivacyOpened(const Engine::Delegate<void()>& handler);
    static void SubscribeToOnPrivacyClosed(Engine::Delegate<void()> handler);
    static void UnsubscribeToOnPrivacyClosed(const Engine::Delegate<void()>& handler);
    static void SubscribeToDeleteDataRequested(Engine::Delegate<void()> handler);
    static void UnsubscribeToDeleteDataRequested(const Engine::Delegate<void()>& handler);
    static void GetAdjustId(std::function<void(const std::optional<std::string>&)> callback);

    // --- Remote configuration -----------------------------------------------------------
    // Before a fresh configuration is applied these read the one loaded at load time, and
    // the reader reports the read.
    template <class T>
    static std::shared_ptr<T> GetItem() {
        return ReadItem<T>(true);
    }
    // The remote-setting record of type T, or a default-constructed one.
    template <class T>
    static T GetItemOrDefault() {
        return ReadItemOrDefault<T>(true);
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetItems() {
        return ReadRecords<T>(ZantryMoxelBindings::RecordRead::Items, true);
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetItemsOrDefaults() {
        return ReadRecords<T>(ZantryMoxelBindings::RecordRead::ItemsOrDefaults, true);
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetSubclassesItems() {
        return ReadRecords<T>(ZantryMoxelBindings::RecordRead::SubclassesItems, true);
    }
    static bool IsZantryOrvelReady();
    // "Default" when there is no cohort name.
    static std::string GetPlayerCohortName();
    static std::vector<std::string> GetPlayerCohorts();
    static std::vector<std::string> GetPlayerCohortNames();
    static void RefreshRemoteConfig();
    static Engine::Task<RefreshResult> RefreshRemoteConfigAsync(
        Engine::CancellationToken cancellation = {});
    static void AddOnRemoteConfigRefreshed(RefreshHandler handler);
    static void RemoveOnRemoteConfigRefreshed(const RefreshHandler& handler);

    // --- Backend identity ---------------------------------------------------------------
    static bool IsHurlicEnabled();
    // Both belong in a load-time hook that runs before the first scene.
    static void SetHurlicConnection(const std::string& endpoint, const std::string& serverKey);
    static void SetPreviousHurlicDeviceId(const std::string& previousDeviceId);
    static std::optional<std::string> GetHurlicDeviceId();
    static void NotifyHurlicSignedOut();
    static void NotifyHurlicSignedIn(const std::optional<std::string>& previousDeviceId);

    // --- Attribution --------------------------------------------------------------------
    static Engine::Event<>& OnAttributionChanged();
    static bool HasAttributionChangedSinceInitialization();
    // Sets the flag, then calls each subscriber in its own guard.
    static void InvokeAttributionChanged();
    static void ResetAttributionChangedState();

    // Seams for the SDK's own start-up and for tests.
    struct Internal {
        // Stores the result and raises init-finished, as the host does when a consent
        // hand-off ends (for processes without a host: tests).
        static void FinishInit(const ZantryMoxelInitCallbackResult& result);
        static const std::optional<ZantryMoxelInitCallbackResult>& result();
        // Forgets init state, subscribers, the host's events and privacy core, the settings
        // cache and the attribution state (a new process, for tests).
        static void Reset();
        static void RaisePrivacyClosed();
        // The configuration reader of GetItem / GetItemOrDefault (ZantryMoxelBindings::
        // readItem, every read reported as guarded).
        static void SetItemReader(std::function<bool(const std::type_info&, void*)> reader);
        // The link that ends SetAudioAdPosition's message.
        static void SetAudioAdDocumentationLink(std::string link);

        // Stand-ins for the modules behind the game-facing operations, for the game's
        // tests: when one is set the operation calls it instead of its modules.
        struct Backends {
            std::function<void(const std::string&, const EventContextProperties&)> gameStarted;
            std::function<void()> gameInteractable;
            std::function<void(bool, float, const std::string&, const EventContextProperties&)>
                gameFinished;
            std::function<void(const std::string&, const EventContextProperties&)> customEvent;
            std::function<void(std::function<void(bool)>, bool, const std::string&)>
                showInterstitial;
            std::function<void(std::function<void(bool)>, const std::string&)> showRewardedVideo;
            std::function<void(const std::string&)> rewardedVideoButtonShown;
            std::function<bool()> isRewardedVideoAvailable;
            std::function<void(std::function<void()>)> showPrivacySettings;
            std::function<bool()> userRequestedToBeForgotten;
            std::function<bool()> analyticsConsentGiven;
        };
        static Backends& backends();
    };

private:
    static bool ReadInto(const std::type_info& type, void* item, ZantryMoxelBindings::ItemRead read,
                         bool guarded);
    static std::vector<Engine::AnyRecord> ReadAll(const std::type_info& type,
                                                  ZantryMoxelBindings::RecordRead read,
                                                  bool guarded);
    template <class T>
    static std::shared_ptr<T> ReadItem(bool guarded) {
        auto item = std::make_shared<T>();
        if (!ReadInto(typeid(T), item.get(), ZantryMoxelBindings::ItemRead::Item, guarded))
            return nullptr;
        return item;
    }
    template <class T>
    static T ReadItemOrDefault(bool guarded) {
        T item{};
        if (!ReadInto(typeid(T), &item, ZantryMoxelBindings::ItemRead::ItemOrDefault, guarded))
            item = T{};
        return item;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> ReadRecords(ZantryMoxelBindings::RecordRead read,
                                                       bool guarded) {
        std::vector<std::shared_ptr<T>> out;
        for (const Engine::AnyRecord& record : ReadAll(typeid(T), read, guarded))
            if (auto typed = record.As<T>()) out.push_back(std::move(typed));
        return out;
    }
};

}  // namespace Zantry::Moxel
