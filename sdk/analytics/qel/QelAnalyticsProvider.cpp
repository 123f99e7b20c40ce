#include "sdk/analytics/qel/QelAnalyticsProvider.h"

#include <chrono>
#include <mutex>

#include "engine/core/Application.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/RsConfigStatusEvent.h"
#include "sdk/analytics/qel/AnalyticsContexts.h"
#include "sdk/analytics/qel/AnalyticsEvent.h"
#include "sdk/analytics/qel/AnalyticsParametersInjector.h"
#include "sdk/analytics/qel/AnalyticsWorker.h"
#include "sdk/analytics/qel/QelEventMapping.h"
#include "sdk/analytics/qel/QelEventNames.h"
#include "sdk/analytics/qel/RefactoredAnalyticsLogger.h"
#include "sdk/analytics/qel/SharedAnalyticsWiring.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

using Self = QelAnalyticsProvider;

struct Shared {
    std::mutex mutex;
    std::shared_ptr<IAnalyticsNewEventListener> listener;
};

Shared& S() {
    static auto* shared = new Shared();
    return *shared;
}

std::shared_ptr<IAnalyticsNewEventListener> Listener() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().listener;
}

// A handler's failure is logged and goes no further than the handler.
template <class F>
void Guarded(F&& work) {
    try {
        work();
    } catch (const std::exception& e) {
        RefactoredAnalyticsLogger::Main().ExceptionTag(e, Self::kTag, e.what());
    }
}

std::optional<AnalyticsDictionary> Context(const EventContextProperties* context) {
    if (!context) return std::nullopt;
    return AnalyticsDictionary::FromContext(*context);
}

const AnalyticsDictionary* Ptr(const std::optional<AnalyticsDictionary>& d) {
    return d ? &*d : nullptr;
}

// Notify the session keeper, capture the main-thread values, queue.

template <class Make>
void Report(Make&& make) {
    if (const auto listener = Listener()) listener->OnNewEvent();
    AnalyticsWorker::Instance().AddEvent(make());
}

void ShutdownWorker() {
    AnalyticsWorker::Instance().Shutdown(std::chrono::milliseconds(Self::kShutdownBoundMs));
}

}  // namespace

QelAnalyticsProvider::QelAnalyticsProvider(
    ZantryAnalyticsParameters parameters,
    std::shared_ptr<IAnalyticsParametersProvider> parametersProvider,
    std::shared_ptr<IAnalyticsInitializer> initializer,
    std::shared_ptr<IAnalyticsEventPersister> eventPersister,
    std::shared_ptr<IAnalyticsNewEventListener> newEventListener,
    std::shared_ptr<IQelDebuggerAnalyticsLogger> debuggerAnalyticsLogger)
    : parameters_(std::move(parameters)),
      parametersProvider_(std::move(parametersProvider)),
      initializer_(std::move(initializer)),
      eventPersister_(std::move(eventPersister)),
      debuggerAnalyticsLogger_(std::move(debuggerAnalyticsLogger)) {
    auto& log = RefactoredAnalyticsLogger::Main();
    log.DebugTag(kTag, "Constructing QelAnalyticsProvider");
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        S().listener = std::move(newEventListener);
    }
    if (!parameters_.UseZantryAnalytics) {
        log.DebugTag(kTag, "ZantryAnalytics is disabled, skipping event registration");
        return;
    }
    AnalyticsParametersInjector::Init(parametersProvider_);
    if (initializer_) initializer_->RegisterEvents();
    isEventsRegistered_ = true;
}

void QelAnalyticsProvider::Register() {
    AnalyticsProviderRegistry::Register(
        AnalyticsProviderSlot::QelAnalytics, [](const AnalyticsSettings& settings) {
            return std::make_shared<QelAnalyticsProvider>(
                ZantryAnalyticsParameters::FromSettings(settings),
                std::make_shared<SharedAnalyticsParametersProvider>(),
                std::make_shared<SharedAnalyticsInitializer>(),
                std::make_shared<SharedAnalyticsEventPersister>(),
                std::make_shared<SharedAnalyticsNewEventListener>(),
                std::make_shared<SharedQelDebuggerAnalyticsLogger>());
        });
}

void QelAnalyticsProvider::Instantiate(const std::string& mediation) {
    RefactoredAnalyticsLogger::Main().DebugTag(kTag, "Calling Instantiate on QelAnalyticsProvider");
    if (!parameters_.UseZantryAnalytics) return;
    AnalyticsParametersInjector::SetupQelEventBasicParameters(mediation, parameters_.UseZantryOrvel);
    if (debuggerAnalyticsLogger_) debuggerAnalyticsLogger_->Initialize();
    auto& worker = AnalyticsWorker::Instance();
    worker.Initialize(eventPersister_, debuggerAnalyticsLogger_,
                      parametersProvider_ && parametersProvider_->IsLocalTimestampEnabled(),
                      parameters_.ProxyServer);
    worker.Start();
    AnalyticsContexts::AddGlobal("analytics_system_version", int32_t(2));
    // The worker must not outlive the objects it writes through.
    ::Engine::Application::quitting().Remove(&ShutdownWorker);
    ::Engine::Application::quitting().Add(&ShutdownWorker);
    SetInitialized(true);
}

void QelAnalyticsProvider::UpdateMediation(const std::string& mediation) {
    AnalyticsParametersInjector::UpdateMediation(mediation);
}

void QelAnalyticsProvider::Deactivate() {
    if (!isEventsRegistered_) return;
    RefactoredAnalyticsLogger::Main().DebugTag(kTag, "Deactivating QelAnalyticsProvider");
    if (initializer_) initializer_->UnregisterEvents();
    isEventsRegistered_ = false;
}

void QelAnalyticsProvider::ResetForTests() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().listener.reset();
}

void QelAnalyticsProvider::Enqueue(const MappedQelEvent& m) {
    Report([&] {
        return AnalyticsEvent(QelEventNames::ToString(m.name), Ptr(m.data), std::nullopt,
                              Ptr(m.context));
    });
}

void QelAnalyticsProvider::OnTrackEvent(const std::string& name,
                                        const std::optional<std::string>& data,
                                        const std::optional<std::string>& type,
                                        const EventContextProperties* context) {
    Guarded([&] {
        Report([&] { return AnalyticsEvent(name, data, type, Ptr(Context(context))); });
    });
}

void QelAnalyticsProvider::OnTrackEventWithDictionaryData(QelEventName name,
                                                          const AnalyticsDictionary* data,
                                                          const std::optional<std::string>& type,
                                                          const EventContextProperties* context) {
    Guarded([&] {
        Report([&] {
            return AnalyticsEvent(QelEventNames::ToString(name), data, type, Ptr(Context(context)));
        });
    });
}

void QelAnalyticsProvider::OnApplicationFirstLaunch() {
    Guarded([] { Enqueue(QelEventMapping::FirstLaunch()); });
}
void QelAnalyticsProvider::OnApplicationLaunch() {
    Guarded([] { Enqueue(QelEventMapping::Launch()); });
}
void QelAnalyticsProvider::OnZMDebuggerOpened() {
    Guarded([] { Enqueue(QelEventMapping::DebuggerOpened()); });
}
void QelAnalyticsProvider::OnGameStarted(const GameStartedParameters& p) {
    Guarded([&] { Enqueue(QelEventMapping::GameStarted(p)); });
}
void QelAnalyticsProvider::OnGameFinished(const GameFinishedParameters& p) {
    Guarded([&] { Enqueue(QelEventMapping::GameFinished(p)); });
}

void QelAnalyticsProvider::OnTrackCustomEvent(const std::string& name,
                                              const std::optional<std::string>& type,
                                              const EventContextProperties* context) {
    Guarded([&] {
        Report([&] {
            return AnalyticsEvent(name, static_cast<const AnalyticsDictionary*>(nullptr),
                                  type, Ptr(Context(context)));
        });
    });
}

void QelAnalyticsProvider::OnTrackItemTransaction(const ItemTransactionParameters& p) {
    Guarded([&] {
        if (const auto mapped = QelEventMapping::ItemTransaction(p)) Enqueue(*mapped);
    });
}

void QelAnalyticsProvider::OnRsConfigStatusEvent(const RsConfigStatusEvent& event) {
    Guarded([&] {
        Report([&] {
            return AnalyticsEvent(QelEventNames::ToString(QelEventName::rs_config_status),
                                  Ptr(event.Data), std::nullopt, &event.Context);
        });
    });
}

void QelAnalyticsProvider::OnTrackPerformanceMetrics(const PerformanceMetricsAnalyticsInfo& i) {
    Guarded([&] { Enqueue(QelEventMapping::PerformanceMetrics(i)); });
}

void QelAnalyticsProvider::OnTrackZantryFunnel(const std::string& funnelName,
                                               const std::string& stepName, int32_t stepPosition,
                                               const EventContextProperties* context) {
    Guarded([&] {
        auto mapped = QelEventMapping::Funnel(funnelName, stepName, stepPosition);
        mapped.context = Context(context);
        Enqueue(mapped);
    });
}

void QelAnalyticsProvider::OnAttributionChanged(const AttributionAnalyticsInfo& i) {
    Guarded([&] {
        if (const auto mapped = QelEventMapping::Attribution(i))
            Enqueue(*mapped);
        else
            RefactoredAnalyticsLogger::Main().WarnTag(
                kTag,
                "OnAttributionChangedEvent called but no attribution data available to send - no "
                "event will be sent");
    });
}

void QelAnalyticsProvider::OnAbTestAssignment(const ZantryOrvelAbTestAnalyticsInfo& i) {
    Guarded([&] { Enqueue(QelEventMapping::AbTest(QelEventName::ab_test_assignment, i)); });
}
void QelAnalyticsProvider::OnAbTestExit(const ZantryOrvelAbTestAnalyticsInfo& i) {
    Guarded([&] { Enqueue(QelEventMapping::AbTest(QelEventName::ab_test_exit, i)); });
}
void QelAnalyticsProvider::OnGameInteractable(const LoadingTimeAnalyticsInfo& info) {
    Guarded([&] { Enqueue(QelEventMapping::LoadingStep("global", info, nullptr)); });
}
void QelAnalyticsProvider::OnZantryMoxelSDKInitialized(const LoadingTimeAnalyticsInfo& info) {
    Guarded([&] { Enqueue(QelEventMapping::LoadingStep("zm_init", info, nullptr)); });
}
void QelAnalyticsProvider::OnPrivacyInitialized(const LoadingTimeAnalyticsInfo& info) {
    Guarded([&] { Enqueue(QelEventMapping::LoadingStep("privacy_init", info, nullptr)); });
}
void QelAnalyticsProvider::OnEngineEngineStarted(const LoadingTimeAnalyticsInfo& info) {
    Guarded([&] { Enqueue(QelEventMapping::LoadingStep("engine_starts", info, nullptr)); });
}

}  // namespace Zantry::Moxel::Internal::Analytics
