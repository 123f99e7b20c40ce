/*
 * Puts a static wrapper between the analytics hub and the TikTok SDK. A provider owns event
 * handlers that turn hub events into wrapper calls, and the wrapper holds events in a bounded
 * queue until the SDK has started. The diagnostics and the wrapper are static, so they are shared
 * by the whole process and outlive a provider. The environment comes in through TikTokSources,
 * which lets tests replace it with lambdas.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/analytics/hub/IAnalyticsProvider.h"
#include "vendor/tiktok/TikTok.h"

namespace Zantry::Moxel::Internal::Analytics {

class ImpressionAnalyticsInfo;

// The remote kill switch (off when the configuration has no such record).
struct TikTokConfiguration {
    bool enabled = false;
};
ENGINE_RECORD(TikTokConfiguration, enabled)

struct TikTokEventNames {
    static constexpr const char* AchieveLevel = "AchieveLevel";
    static constexpr const char* AdImpression = "InAppADImpr";
    static constexpr const char* AdClick = "InAppADClick";
    static constexpr const char* SpendCredits = "SpendCredits";
    static constexpr const char* ParamLevel = "level";
    static constexpr const char* ParamContentType = "content_type";
    static constexpr const char* ParamNbUnits = "nb_units";
};

struct TikTokDiagnostics {
    // These statics are process-wide, so a second provider overwrites what the first one left.
    static bool AnalyticsConsentGiven;
    static bool GdprApplicable;
    static std::string CountryCode;
    static std::string LastStatus;
};

struct TikTokSources {
    // An empty optional means there is no record, which counts as disabled, the same as a record
    // with enabled = false.
    std::function<std::optional<TikTokConfiguration>()> readConfiguration;
    std::function<bool()> isDevelopmentBuild;
    // Whether the build's mediation selection includes MAX / AdMob (debug sample payload).
    std::function<bool()> includesMax;
    std::function<bool()> includesAdMob;
};

using TTDictionary = Vendor::TikTok::TTDictionary;

struct TikTokEventPropertiesSanitizer {
    // Works in place, also inside nested dictionaries, and the entries that stay keep their order.
    static void RemoveNullValues(TTDictionary* properties);
};

struct TikTokAdRevenuePayloadBuilder {
    static std::optional<TTDictionary> Build(const ImpressionAnalyticsInfo& impression);
    static std::optional<TTDictionary> BuildDebugSamplePayload(const TikTokSources& sources);
};

class TikTokWrapper {
public:
    static constexpr const char* TAG = "TikTokWrapper";
    // Events that arrive while this many are waiting are dropped and logged; the ones already
    // queued stay.
    static constexpr size_t MaxQueueSize = 512;
    static void Initialize(const std::string& appId, const std::string& accessToken,
                           const std::string& appStoreId, bool testMode);
    static void TrackEvent(const std::string& eventName, TTDictionary properties);
    static void TrackAdRevenue(std::optional<TTDictionary> payload);
    static bool IsInitialized();
    static std::string SdkVersion();
    static size_t QueueLength();
    // "****" and the last four characters; "****" for four or fewer; "" for none.
    static std::string MaskSecret(const std::string& secret);
    static std::string LoggableConfig(const Vendor::TikTok::TTConfig& config);

    struct Internal {
        static void Reset();
    };
};

class ITikTokEventHandler {
public:
    virtual ~ITikTokEventHandler() = default;
    virtual void Register() = 0;
    virtual void Unregister() = 0;
};

class TikTokAnalyticsProvider final : public IAnalyticsProvider {
public:
    static constexpr const char* TAG = "TikTokProvider";
    TikTokAnalyticsProvider(std::string tiktokAppId, std::string accessToken,
                            std::string appStoreId, TikTokSources sources);
    ~TikTokAnalyticsProvider() override;

    // Registers the handlers if the kill switch allows it, so events raised before Initialize are
    // already queued.
    void Instantiate(const std::string& mediation) override;
    // Runs the start gates. A blocked start unregisters the handlers again and leaves the reason
    // in TikTokDiagnostics::LastStatus.
    void Initialize(const AnalyticsProviderInfo& info) override;
    // A change of mediation has no effect on this provider.
    void UpdateMediation(const std::string&) override {}
    bool HandlersRegistered() const { return _handlersRegistered; }

    static void Register(TikTokSources sources);

private:
    bool Enabled() const;
    void RegisterHandlers();
    void UnregisterHandlers();
    std::string _tiktokAppId, _accessToken, _appStoreId;
    TikTokSources sources_;
    std::vector<std::unique_ptr<ITikTokEventHandler>> _eventHandlers;
    bool _handlersRegistered = false;
};

}  // namespace Zantry::Moxel::Internal::Analytics
