#include "sdk/analytics/qel/ZantryAnalyticsProvider.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Debug.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/RsConfigStatusEventDispatcher.h"
#include "sdk/analytics/qel/GlobalContext.h"
#include "sdk/analytics/qel/QelEventMapping.h"
#include "sdk/analytics/qel/QelLog.h"
#include "sdk/analytics/qel/Tracker.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"
#include "sdk/analytics/qel/ZantryAnalyticsEventParameters.h"
#include "sdk/analytics/qel/ZantryAnalyticsManager.h"
#include "sdk/analytics/qel/ZantryAnalyticsWrapper.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

using Self = ZantryAnalyticsProvider;

std::atomic<bool>& EventsRegistered() {
    static std::atomic<bool> registered{false};
    return registered;
}

// Runs one handler's work; a failure is logged and goes no further than the handler.
template <class F>
void Guarded(F&& work) {
    try {
        work();
    } catch (const std::exception& e) {
        QelLog::Exception(Self::kTag, e);
    }
}

std::optional<AnalyticsDictionary> Context(const EventContextProperties* context) {
    if (!context) return std::nullopt;
    return AnalyticsDictionary::FromContext(*context);
}

const AnalyticsDictionary* Ptr(const std::optional<AnalyticsDictionary>& d) {
    return d ? &*d : nullptr;
}

// Hands one mapped event to the default path's wrapper.
void Send(const MappedQelEvent& e) {
    ZantryAnalyticsWrapper::TrackEvent(e.name, e.data ? &*e.data : nullptr, std::nullopt,
                                       e.context ? &*e.context : nullptr);
}

}  // namespace

ZantryAnalyticsProvider::ZantryAnalyticsProvider(ZantryAnalyticsParameters parameters)
    : parameters_(std::move(parameters)) {
    if (!parameters_.UseZantryAnalytics) return;
    ZantryAnalyticsManager::SetSessionInfoProvider(&ZantryAnalyticsParameters::GetSessionInfo);
    RegisterEvents();
}

ZantryAnalyticsProvider::~ZantryAnalyticsProvider() {
    if (registered_) EventsRegistered().store(false);
}

bool ZantryAnalyticsProvider::AreEventsRegistered() {
    return EventsRegistered().load();
}

void ZantryAnalyticsProvider::Register() {
    AnalyticsProviderRegistry::Register(AnalyticsProviderSlot::ZantryAnalytics,
                                        [](const AnalyticsSettings& settings) {
                                            return std::make_shared<ZantryAnalyticsProvider>(
                                                ZantryAnalyticsParameters::FromSettings(settings));
                                        });
    auto& bindings = AnalyticsBindings::Get();
    if (!bindings.flushPendingEvents)
        bindings.flushPendingEvents = [] { Tracker::FlushPendingEvents(); };
}

void ZantryAnalyticsProvider::Instantiate(const std::string& mediation) {
    QelLog::Debug(kTag, "Calling Instantiate on ZantryAnalyticsProvider");
    if (!parameters_.UseZantryAnalytics) return;
    lastMediation_ = mediation;
    const auto settings = ZantrySettings::Get();
    ZantryAnalyticsConfig::IsLocalTimestampEnabled() =
        settings && settings->EnableZantryAnalyticsLocalTimestamp;
    AnalyticsEventLogger::GetInstance().Init();
    AnalyticsConfig configuration;
    if (ZantryAnalyticsConfig::Config())
        configuration = *ZantryAnalyticsConfig::Config();
    else if (AnalyticsBindings::Get().readAnalyticsConfig)
        configuration = AnalyticsBindings::Get().readAnalyticsConfig();
    ZantryAnalyticsWrapper::Instantiate(configuration, parameters_, lastMediation_);
    ZantryAnalyticsManager::GetGlobalContext().Add("analytics_system_version", int32_t(1));
    SetInitialized(true);
}

void ZantryAnalyticsProvider::UpdateMediation(const std::string& mediation) {
    lastMediation_ = mediation;
    if (auto parameters = ZantryAnalyticsWrapper::SessionParameters())
        parameters->SetMediation(mediation);
}

void ZantryAnalyticsProvider::Deactivate() {
    QelLog::Debug(kTag, "Deactivating ZantryAnalyticsProvider");
    UnregisterEvents();
}

void ZantryAnalyticsProvider::RegisterEvents() {
    using M = AnalyticsManager;
    M::OnTrackEvent().Add(M::TrackEventDelegate::Handler::Bind(this, &Self::OnTrackEvent));
    M::OnTrackEventWithDictionaryData().Add(M::TrackEventWithDictionaryDataDelegate::Handler::Bind(
        this, &Self::OnTrackEventWithDictionaryData));
    M::OnApplicationFirstLaunchEvent().Add(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnApplicationFirstLaunch));
    M::OnApplicationLaunchEvent().Add(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnApplicationLaunch));
    M::OnZMDebuggerOpenedEvent().Add(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnZMDebuggerOpened));
    M::OnGameStartedEvent().Add(
        Engine::Event<const GameStartedParameters&>::Handler::Bind(this, &Self::OnGameStarted));
    M::OnGameFinishedEvent().Add(
        Engine::Event<const GameFinishedParameters&>::Handler::Bind(this, &Self::OnGameFinished));
    M::OnTrackCustomEvent().Add(
        M::TrackCustomEventDelegate::Handler::Bind(this, &Self::OnTrackCustomEvent));
    M::OnTrackItemTransactionEvent().Add(
        Engine::Event<const ItemTransactionParameters&>::Handler::Bind(
            this, &Self::OnTrackItemTransaction));
    auto& dispatcher = M::GetRsConfigStatusEventDispatcher();
    const auto status = RsConfigStatusEventDispatcher::StatusEvent::Handler::Bind(
        this, &Self::OnRsConfigStatusEvent);
    dispatcher.OnCall.Add(status);
    dispatcher.OnInitialization.Add(status);
    dispatcher.OnStatusChange.Add(status);
    M::OnTrackPerformanceMetricsEvent().Add(
        Engine::Event<const PerformanceMetricsAnalyticsInfo&>::Handler::Bind(
            this, &Self::OnTrackPerformanceMetrics));
    M::OnTrackZantryFunnelEvent().Add(
        M::TrackZantryFunnelEventDelegate::Handler::Bind(this, &Self::OnTrackZantryFunnel));
    M::OnAttributionChangedEvent().Add(
        Engine::Event<const AttributionAnalyticsInfo&>::Handler::Bind(this,
                                                                      &Self::OnAttributionChanged));
    M::OnTrackZantryOrvelAbTestAssignmentEvent().Add(
        Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>::Handler::Bind(
            this, &Self::OnAbTestAssignment));
    M::OnTrackZantryOrvelAbTestExitEvent().Add(
        Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>::Handler::Bind(this,
                                                                            &Self::OnAbTestExit));
    M::OnGameInteractableEvent().Add(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnGameInteractable));
    M::OnZantryMoxelSDKInitializedEvent().Add(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnZantryMoxelSDKInitialized));
    M::OnPrivacyInitializedEvent().Add(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnPrivacyInitialized));
    M::OnEngineEngineStartedEvent().Add(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnEngineStarted));
    registered_ = true;
    EventsRegistered().store(true);
}

void ZantryAnalyticsProvider::UnregisterEvents() {
    using M = AnalyticsManager;
    M::OnTrackEvent().Remove(M::TrackEventDelegate::Handler::Bind(this, &Self::OnTrackEvent));
    M::OnTrackEventWithDictionaryData().Remove(
        M::TrackEventWithDictionaryDataDelegate::Handler::Bind(
            this, &Self::OnTrackEventWithDictionaryData));
    M::OnApplicationFirstLaunchEvent().Remove(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnApplicationFirstLaunch));
    M::OnApplicationLaunchEvent().Remove(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnApplicationLaunch));
    M::OnZMDebuggerOpenedEvent().Remove(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnZMDebuggerOpened));
    M::OnGameStartedEvent().Remove(
        Engine::Event<const GameStartedParameters&>::Handler::Bind(this, &Self::OnGameStarted));
    M::OnGameFinishedEvent().Remove(
        Engine::Event<const GameFinishedParameters&>::Handler::Bind(this, &Self::OnGameFinished));
    M::OnTrackCustomEvent().Remove(
        M::TrackCustomEventDelegate::Handler::Bind(this, &Self::OnTrackCustomEvent));
    M::OnTrackItemTransactionEvent().Remove(
        Engine::Event<const ItemTransactionParameters&>::Handler::Bind(
            this, &Self::OnTrackItemTransaction));
    auto& dispatcher = M::GetRsConfigStatusEventDispatcher();
    const auto status = RsConfigStatusEventDispatcher::StatusEvent::Handler::Bind(
        this, &Self::OnRsConfigStatusEvent);
    dispatcher.OnCall.Remove(status);
    dispatcher.OnInitialization.Remove(status);
    dispatcher.OnStatusChange.Remove(status);
    M::OnTrackPerformanceMetricsEvent().Remove(
        Engine::Event<const PerformanceMetricsAnalyticsInfo&>::Handler::Bind(
            this, &Self::OnTrackPerformanceMetrics));
    M::OnTrackZantryFunnelEvent().Remove(
        M::TrackZantryFunnelEventDelegate::Handler::Bind(this, &Self::OnTrackZantryFunnel));
    M::OnAttributionChangedEvent().Remove(
        Engine::Event<const AttributionAnalyticsInfo&>::Handler::Bind(this,
                                                                      &Self::OnAttributionChanged));
    M::OnTrackZantryOrvelAbTestAssignmentEvent().Remove(
        Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>::Handler::Bind(
            this, &Self::OnAbTestAssignment));
    M::OnTrackZantryOrvelAbTestExitEvent().Remove(
        Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>::Handler::Bind(this,
                                                                            &Self::OnAbTestExit));
    M::OnGameInteractableEvent().Remove(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnGameInteractable));
    M::OnZantryMoxelSDKInitializedEvent().Remove(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnZantryMoxelSDKInitialized));
    M::OnPrivacyInitializedEvent().Remove(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnPrivacyInitialized));
    M::OnEngineEngineStartedEvent().Remove(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnEngineStarted));
    registered_ = false;
    EventsRegistered().store(false);
}

void ZantryAnalyticsProvider::OnTrackEvent(const std::string& name,
                                           const std::optional<std::string>& data,
                                           const std::optional<std::string>& type,
                                           const EventContextProperties* context) {
    Guarded([&] { ZantryAnalyticsWrapper::TrackEvent(name, data, type, Ptr(Context(context))); });
}

void ZantryAnalyticsProvider::OnTrackEventWithDictionaryData(
    QelEventName name, const AnalyticsDictionary* data, const std::optional<std::string>& type,
    const EventContextProperties* context) {
    Guarded([&] { ZantryAnalyticsWrapper::TrackEvent(name, data, type, Ptr(Context(context))); });
}

void ZantryAnalyticsProvider::OnApplicationFirstLaunch() {
    Guarded([] { Send(QelEventMapping::FirstLaunch()); });
}

void ZantryAnalyticsProvider::OnApplicationLaunch() {
    Guarded([] { Send(QelEventMapping::Launch()); });
}

void ZantryAnalyticsProvider::OnZMDebuggerOpened() {
    Guarded([] { Send(QelEventMapping::DebuggerOpened()); });
}

void ZantryAnalyticsProvider::OnGameStarted(const GameStartedParameters& p) {
    Guarded([&] { Send(QelEventMapping::GameStarted(p)); });
}

void ZantryAnalyticsProvider::OnGameFinished(const GameFinishedParameters& p) {
    Guarded([&] { Send(QelEventMapping::GameFinished(p)); });
}

void ZantryAnalyticsProvider::OnTrackCustomEvent(const std::string& name,
                                                 const std::optional<std::string>& type,
                                                 const std::vector<AnalyticsProvider>& providers,
                                                 const EventContextProperties* context) {
    if (std::find(providers.begin(), providers.end(), AnalyticsProvider::ZantryAnalytics) ==
        providers.end())
        return;
    Guarded([&] { ZantryAnalyticsWrapper::TrackCustomEvent(name, type, Ptr(Context(context))); });
}

void ZantryAnalyticsProvider::OnTrackItemTransaction(const ItemTransactionParameters& p) {
    Guarded([&] {
        if (const auto mapped = QelEventMapping::ItemTransaction(p)) Send(*mapped);
    });
}

void ZantryAnalyticsProvider::OnRsConfigStatusEvent(const RsConfigStatusEvent& event) {
    Guarded([&] {
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::rs_config_status, Ptr(event.Data),
                                           std::nullopt, &event.Context);
    });
}

void ZantryAnalyticsProvider::OnTrackPerformanceMetrics(const PerformanceMetricsAnalyticsInfo& i) {
    Guarded([&] { Send(QelEventMapping::PerformanceMetrics(i)); });
}

void ZantryAnalyticsProvider::OnTrackZantryFunnel(const std::string& funnelName,
                                                  const std::string& stepName, int32_t stepPosition,
                                                  const EventContextProperties* context) {
    Guarded([&] {
        auto mapped = QelEventMapping::Funnel(funnelName, stepName, stepPosition);
        mapped.context = Context(context);
        Send(mapped);
    });
}

void ZantryAnalyticsProvider::OnAttributionChanged(const AttributionAnalyticsInfo& i) {
    Guarded([&] {
        if (const auto mapped = QelEventMapping::Attribution(i)) Send(*mapped);
    });
}

void ZantryAnalyticsProvider::OnAbTestAssignment(const ZantryOrvelAbTestAnalyticsInfo& i) {
    Guarded([&] { Send(QelEventMapping::AbTest(QelEventName::ab_test_assignment, i)); });
}

void ZantryAnalyticsProvider::OnAbTestExit(const ZantryOrvelAbTestAnalyticsInfo& i) {
    Guarded([&] { Send(QelEventMapping::AbTest(QelEventName::ab_test_exit, i)); });
}

void ZantryAnalyticsProvider::OnGameInteractable(const LoadingTimeAnalyticsInfo& info) {
    TrackLoadingStep("global", info);
}
void ZantryAnalyticsProvider::OnZantryMoxelSDKInitialized(const LoadingTimeAnalyticsInfo& info) {
    TrackLoadingStep("zm_init", info);
}
void ZantryAnalyticsProvider::OnPrivacyInitialized(const LoadingTimeAnalyticsInfo& info) {
    TrackLoadingStep("privacy_init", info);
}
void ZantryAnalyticsProvider::OnEngineStarted(const LoadingTimeAnalyticsInfo& info) {
    TrackLoadingStep("engine_starts", info);
}

void ZantryAnalyticsProvider::TrackLoadingStep(const char* step,
                                               const LoadingTimeAnalyticsInfo& info) {
    Guarded([&] { Send(QelEventMapping::LoadingStep(step, info, kTag)); });
}

}  // namespace Zantry::Moxel::Internal::Analytics
