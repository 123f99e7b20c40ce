#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/analytics/hub/AnalyticsProviderInfo.h"
#include "sdk/analytics/hub/AttributionData.h"
#include "sdk/analytics/hub/BaseAnalyticsProviderWithLogger.h"
#include "sdk/analytics/hub/IAnalyticsAttributionProvider.h"
#include "sdk/analytics/providers/EventSubscriptions.h"
#include "sdk/core/EventContextProperties.h"
#include "vendor/adjust/Adjust.h"

namespace Engine {
class Coroutine;
class Routine;
}  // namespace Engine

namespace Zantry::Moxel::Internal::Analytics {

class AudioAdImpressionAnalyticsInfo;
struct AdRevenueAnalyticsInfo;
struct GameFinishedParameters;

struct AdjustConstants {
    static constexpr int32_t GameCountsToTrack[] = {2, 10, 100, 1000};
    static constexpr const char* GamesPlayedSuffix = "_games_played";
    static constexpr const char* AppSubversion = "app_subversion";
    static constexpr const char* ZmVersion = "zm_version";
    static constexpr const char* PublisherSdk = "publisher_sdk";
    static const std::vector<std::string>& IndiaUrlStrategyDomains();
};

// What the wrapper needs from the modules above analytics. Empty ones answer the default.
struct AdjustSources {
    std::function<std::string()> sdkVersion;
    std::function<std::string()> playerCohortName;
    std::function<bool()> silenceOutsideSdkLogs;
    std::function<bool()> debugLogsEnabled;
    // The SDK host's routines (none: the device id is not pulled).
    std::function<std::shared_ptr<Engine::Coroutine>(Engine::Routine)> startRoutine;
    // The rewards partner's record (none when absent).
    std::function<std::optional<std::string>()> levelUpEventToken;
    bool releaseBuild = false;
};

struct AdjustEnvironmentHelper {
    static constexpr const char* OverrideKey = "ZantryMoxel_Adjust_Debug_Environment";
    static Vendor::Adjust::AdjustEnvironment Environment(bool releaseBuild);
    // Stores the other environment by name and saves the store at once.
    static void Toggle();
};

// The process-wide link to the Adjust SDK. Main thread; SDK callbacks are posted to it.
class AdjustWrapper {
public:
    static constexpr const char* TAG = "AdjustWrapper";
    static constexpr const char* AdjustUserIDKey = "zm_adjust_user_id";
    static constexpr double AdidPullDelaySeconds = 10.0;
    static constexpr int64_t AdidFetchTimeoutMilliseconds = 120000;
    static constexpr const char* ZeroAdid = "00000000-0000-0000-0000-000000000000";
    using AdidCallback = std::function<void(const std::optional<std::string>&)>;

    static void LoadCachedAdid();
    static void Initialize(const std::string& appToken, const AnalyticsProviderInfo& info,
                           const AdjustSources& sources);
    static void TrackEvent(const std::string& token, const EventContextProperties* properties);
    static void TrackAdRevenue(const Vendor::Adjust::AdjustAdRevenue& revenue);
    static void RefreshAdjustIdAsync(bool consentGiven, bool adsEnforcement, AdidCallback callback);
    static void SetPushToken(const std::string& token);
    static bool IsInitialized();
    static AttributionData GetAttributionData();
    // The operation that asks the SDK for the device id; replaceable by tests.
    static std::function<void(AdidCallback)>& AdidFetcher();

    struct Internal {
        static void Reset();
        static size_t QueueLength();
    };

private:
    static void OnAttributionChange(const Vendor::Adjust::AdjustAttribution* attribution);
};

class AdjustAnalyticsProvider final : public BaseAnalyticsProviderWithLogger,
                                      public IAnalyticsAttributionProvider {
public:
    AdjustAnalyticsProvider(std::string appToken, AdjustSources sources);

    AnalyticsProvider GetProviderEnum() const override { return AnalyticsProvider::Adjust; }
    void Instantiate(const std::string& mediation) override;
    void Initialize(const AnalyticsProviderInfo& info) override;
    void UpdateMediation(const std::string&) override {}
    std::optional<AttributionData> GetAttributionData() override;

    static void Register(AdjustSources sources);
    // The audio hub sits above analytics: it feeds its impressions here.
    static void OnAudioAdImpression(const AudioAdImpressionAnalyticsInfo& impression);
    // The audio hub's impression event (held with its hub), which a provider subscribes at
    // construction; the composition sets it, none leaves audio impressions out.
    using AudioImpressionEvent = Engine::Event<const AudioAdImpressionAnalyticsInfo&>;
    static std::function<std::shared_ptr<AudioImpressionEvent>()>& AudioImpressionSource();
    // Sent won-game events of the rewards partner this session.
    static int32_t AlmediaSentThisSession();

private:
    void OnGameFinished(const GameFinishedParameters& parameters);
    std::string appToken_;
    AdjustSources sources_;
    bool started_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
