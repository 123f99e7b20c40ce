#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/hub/AnalyticsProvider.h"
#include "sdk/analytics/hub/BaseAnalyticsProviderWithLogger.h"
#include "sdk/analytics/hub/IDeactivatableAnalyticsProvider.h"
#include "sdk/analytics/hub/QelEventName.h"
#include "sdk/analytics/qel/ZantryAnalyticsParameters.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

class AnalyticsDictionary;
struct AttributionAnalyticsInfo;
struct GameFinishedParameters;
struct GameStartedParameters;
struct ItemTransactionParameters;
struct LoadingTimeAnalyticsInfo;
struct PerformanceMetricsAnalyticsInfo;
struct RsConfigStatusEvent;
struct ZantryOrvelAbTestAnalyticsInfo;

// The default path's QEL provider: turns each of the hub's events into its named QEL
// event with its data keys, on the reporting thread. It subscribes when it is built (when
// QEL analytics is on), so events are captured before any consent; until the path is
// instantiated they wait in the client's queue. Each handler guards its own work.
class ZantryAnalyticsProvider final : public BaseAnalyticsProviderWithLogger,
                                      public IDeactivatableAnalyticsProvider {
public:
    static constexpr const char* kTag = "ZantryAnalyticsProvider";

    explicit ZantryAnalyticsProvider(ZantryAnalyticsParameters parameters);
    // The hub forgets its subscribers itself; this only keeps the process-wide flag true.
    ~ZantryAnalyticsProvider() override;

    AnalyticsProvider GetProviderEnum() const override {
        return AnalyticsProvider::ZantryAnalytics;
    }
    void Instantiate(const std::string& mediation) override;
    void Initialize(const AnalyticsProviderInfo&) override {}
    void UpdateMediation(const std::string& mediation) override;
    void Deactivate() override;

    const ZantryAnalyticsParameters& parameters() const { return parameters_; }
    // Whether the handlers are subscribed (process-wide).
    static bool AreEventsRegistered();

    // Registers the provider's factory with the hub and the event store's pause flush with
    // the hub's bindings (when nothing else is bound there).
    static void Register();

private:
    void RegisterEvents();
    void UnregisterEvents();

    void OnTrackEvent(const std::string& name, const std::optional<std::string>& data,
                      const std::optional<std::string>& type,
                      const EventContextProperties* context);
    void OnTrackEventWithDictionaryData(QelEventName name, const AnalyticsDictionary* data,
                                        const std::optional<std::string>& type,
                                        const EventContextProperties* context);
    void OnApplicationFirstLaunch();
    void OnApplicationLaunch();
    void OnZMDebuggerOpened();
    void OnGameStarted(const GameStartedParameters& parameters);
    void OnGameFinished(const GameFinishedParameters& parameters);
    void OnTrackCustomEvent(const std::string& name, const std::optional<std::string>& type,
                            const std::vector<AnalyticsProvider>& providers,
                            const EventContextProperties* context);
    void OnTrackItemTransaction(const ItemTransactionParameters& parameters);
    void OnRsConfigStatusEvent(const RsConfigStatusEvent& event);
    void OnTrackPerformanceMetrics(const PerformanceMetricsAnalyticsInfo& info);
    void OnTrackZantryFunnel(const std::string& funnelName, const std::string& stepName,
                             int32_t stepPosition, const EventContextProperties* context);
    void OnAttributionChanged(const AttributionAnalyticsInfo& info);
    void OnAbTestAssignment(const ZantryOrvelAbTestAnalyticsInfo& info);
    void OnAbTestExit(const ZantryOrvelAbTestAnalyticsInfo& info);
    void OnGameInteractable(const LoadingTimeAnalyticsInfo& info);
    void OnZantryMoxelSDKInitialized(const LoadingTimeAnalyticsInfo& info);
    void OnPrivacyInitialized(const LoadingTimeAnalyticsInfo& info);
    void OnEngineStarted(const LoadingTimeAnalyticsInfo& info);
    void TrackLoadingStep(const char* step, const LoadingTimeAnalyticsInfo& info);

    ZantryAnalyticsParameters parameters_;
    std::string lastMediation_;
    bool registered_ = false;
};

}  // namespace Zantry::Moxel::Internal::Analytics
