#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/hub/AnalyticsProvider.h"
#include "sdk/analytics/hub/BaseAnalyticsProviderWithLogger.h"
#include "sdk/analytics/hub/IDeactivatableAnalyticsProvider.h"
#include "sdk/analytics/hub/QelEventName.h"
#include "sdk/analytics/qel/AnalyticsWorkerContracts.h"
#include "sdk/analytics/qel/ZantryAnalyticsParameters.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

class AnalyticsDictionary;
struct AttributionAnalyticsInfo;
struct GameFinishedParameters;
struct GameStartedParameters;
struct ItemTransactionParameters;
struct LoadingTimeAnalyticsInfo;
struct MappedQelEvent;
struct PerformanceMetricsAnalyticsInfo;
struct RsConfigStatusEvent;
struct ZantryOrvelAbTestAnalyticsInfo;

// The worker-thread QEL path's provider: each hub event is mapped as on the default path,
// copied into an AnalyticsEvent with the few values read on the main thread, and queued
// for the "QEL.Worker" thread, which builds and persists the record. It subscribes when it
// is built (through its initializer), so events queue before instantiation.
class QelAnalyticsProvider final : public BaseAnalyticsProviderWithLogger,
                                   public IDeactivatableAnalyticsProvider {
public:
    static constexpr const char* kTag = "QelAnalyticsProvider";
    // How long quitting waits for the worker to write its backlog.
    static constexpr int kShutdownBoundMs = 2000;

    QelAnalyticsProvider(ZantryAnalyticsParameters parameters,
                         std::shared_ptr<IAnalyticsParametersProvider> parametersProvider,
                         std::shared_ptr<IAnalyticsInitializer> initializer,
                         std::shared_ptr<IAnalyticsEventPersister> eventPersister,
                         std::shared_ptr<IAnalyticsNewEventListener> newEventListener,
                         std::shared_ptr<IQelDebuggerAnalyticsLogger> debuggerAnalyticsLogger);

    AnalyticsProvider GetProviderEnum() const override {
        return AnalyticsProvider::ZantryAnalytics;
    }
    void Instantiate(const std::string& mediation) override;
    void Initialize(const AnalyticsProviderInfo&) override {}
    void UpdateMediation(const std::string& mediation) override;
    void Deactivate() override;
    bool IsEventsRegistered() const { return isEventsRegistered_; }

    // Registers the factory of the worker-path slot with the SDK's wiring.
    static void Register();

    // The handlers the initializer subscribes (main thread).
    static void OnTrackEvent(const std::string& name, const std::optional<std::string>& data,
                             const std::optional<std::string>& type,
                             const EventContextProperties* context);
    static void OnTrackEventWithDictionaryData(QelEventName name, const AnalyticsDictionary* data,
                                               const std::optional<std::string>& type,
                                               const EventContextProperties* context);
    static void OnApplicationFirstLaunch();
    static void OnApplicationLaunch();
    static void OnZMDebuggerOpened();
    static void OnGameStarted(const GameStartedParameters& parameters);
    static void OnGameFinished(const GameFinishedParameters& parameters);
    static void OnTrackCustomEvent(const std::string& name, const std::optional<std::string>& type,
                                   const EventContextProperties* context);
    static void OnTrackItemTransaction(const ItemTransactionParameters& parameters);
    static void OnRsConfigStatusEvent(const RsConfigStatusEvent& event);
    static void OnTrackPerformanceMetrics(const PerformanceMetricsAnalyticsInfo& info);
    static void OnTrackZantryFunnel(const std::string& funnelName, const std::string& stepName,
                                    int32_t stepPosition, const EventContextProperties* context);
    static void OnAttributionChanged(const AttributionAnalyticsInfo& info);
    static void OnAbTestAssignment(const ZantryOrvelAbTestAnalyticsInfo& info);
    static void OnAbTestExit(const ZantryOrvelAbTestAnalyticsInfo& info);
    static void OnGameInteractable(const LoadingTimeAnalyticsInfo& info);
    static void OnZantryMoxelSDKInitialized(const LoadingTimeAnalyticsInfo& info);
    static void OnPrivacyInitialized(const LoadingTimeAnalyticsInfo& info);
    static void OnEngineEngineStarted(const LoadingTimeAnalyticsInfo& info);

    // Forgets the process-wide listener (tests).
    static void ResetForTests();

private:
    static void Enqueue(const MappedQelEvent& mapped);

    ZantryAnalyticsParameters parameters_;
    std::shared_ptr<IAnalyticsParametersProvider> parametersProvider_;
    std::shared_ptr<IAnalyticsInitializer> initializer_;
    std::shared_ptr<IAnalyticsEventPersister> eventPersister_;
    std::shared_ptr<IQelDebuggerAnalyticsLogger> debuggerAnalyticsLogger_;
    bool isEventsRegistered_ = false;
};

}  // namespace Zantry::Moxel::Internal::Analytics
