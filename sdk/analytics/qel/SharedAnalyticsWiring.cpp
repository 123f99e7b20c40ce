/*
 * Connects the shared analytics hub to the QEL tracker through small static adapters. Hub events
 * are subscribed to QelAnalyticsProvider handlers, with custom events first filtered by provider.
 * Persisted events go to Tracker, which has to be initialised with a configuration and gateway
 * address beforehand. Parameter values are pulled from the bindings, the device helpers and the
 * hub when asked for, so nothing is cached here. Debug logging copies what it needs from an event
 * and passes it to the main thread, where the in-app event record is written.
 */
#include "sdk/analytics/qel/SharedAnalyticsWiring.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/analytics/hub/RsConfigStatusEventDispatcher.h"
#include "sdk/analytics/qel/AnalyticsApi.h"
#include "sdk/analytics/qel/AnalyticsEvent.h"
#include "sdk/analytics/qel/AnalyticsParametersInjector.h"
#include "sdk/analytics/qel/QelAnalyticsProvider.h"
#include "sdk/analytics/qel/QelConfig.h"
#include "sdk/analytics/qel/RefactoredAnalyticsLogger.h"
#include "sdk/analytics/qel/Tracker.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"
#include "sdk/analytics/qel/ZantryAnalyticsEventParameters.h"
#include "sdk/analytics/qel/ZantryAnalyticsParameters.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/core/utils/DeviceUtils.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

using P = QelAnalyticsProvider;
using M = AnalyticsManager;
using Core::Utils::DeviceUtils;
using Text = IAnalyticsParametersProvider::Text;

// Calling an unset std::function throws, so a binding that was not installed is answered with
// nullopt. A set one is passed through unchanged: empty text from it stays empty text and does not
// become nullopt.
Text Ask(const std::function<std::optional<std::string>()>& source) {
    return source ? source() : std::nullopt;
}

// Turns empty text into an absent value, so "" gives nullopt and "1.2" gives "1.2".
Text NonEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// The handlers in subscription order; `apply` adds or removes each one.
template <class Apply>
void ForEachSubscription(Apply&& apply) {
    // Each pass builds its handlers afresh from the static functions, so removal depends on a
    // handler matching another one made from the same function, not on object identity. A
    // subscription added to this list is covered by both registering and unregistering.
    apply(M::OnTrackEvent(), M::TrackEventDelegate::Handler(&P::OnTrackEvent));
    apply(M::OnTrackEventWithDictionaryData(),
          M::TrackEventWithDictionaryDataDelegate::Handler(&P::OnTrackEventWithDictionaryData));
    apply(M::OnApplicationFirstLaunchEvent(), M::NoArgsEvent::Handler(&P::OnApplicationFirstLaunch));
    apply(M::OnApplicationLaunchEvent(), M::NoArgsEvent::Handler(&P::OnApplicationLaunch));
    apply(M::OnZMDebuggerOpenedEvent(), M::NoArgsEvent::Handler(&P::OnZMDebuggerOpened));
    apply(M::OnGameStartedEvent(),
          Engine::Event<const GameStartedParameters&>::Handler(&P::OnGameStarted));
    apply(M::OnGameFinishedEvent(),
          Engine::Event<const GameFinishedParameters&>::Handler(&P::OnGameFinished));
    apply(M::OnTrackItemTransactionEvent(),
          Engine::Event<const ItemTransactionParameters&>::Handler(&P::OnTrackItemTransaction));
    // The dispatcher's three events share one handler, so the provider gets calls, initialisations
    // and status changes through the same function.
    auto& dispatcher = M::GetRsConfigStatusEventDispatcher();
    const RsConfigStatusEventDispatcher::StatusEvent::Handler status(&P::OnRsConfigStatusEvent);
    apply(dispatcher.OnCall, status);
    apply(dispatcher.OnInitialization, status);
    apply(dispatcher.OnStatusChange, status);
    apply(M::OnTrackPerformanceMetricsEvent(),
          Engine::Event<const PerformanceMetricsAnalyticsInfo&>::Handler(
              &P::OnTrackPerformanceMetrics));
    apply(M::OnTrackZantryFunnelEvent(),
          M::TrackZantryFunnelEventDelegate::Handler(&P::OnTrackZantryFunnel));
    apply(M::OnAttributionChangedEvent(),
          Engine::Event<const AttributionAnalyticsInfo&>::Handler(&P::OnAttributionChanged));
    apply(M::OnTrackZantryOrvelAbTestAssignmentEvent(),
          Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>::Handler(&P::OnAbTestAssignment));
    apply(M::OnTrackZantryOrvelAbTestExitEvent(),
          Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>::Handler(&P::OnAbTestExit));
    apply(M::OnGameInteractableEvent(), M::LoadingTimeEvent::Handler(&P::OnGameInteractable));
    apply(M::OnZantryMoxelSDKInitializedEvent(),
          M::LoadingTimeEvent::Handler(&P::OnZantryMoxelSDKInitialized));
    apply(M::OnPrivacyInitializedEvent(), M::LoadingTimeEvent::Handler(&P::OnPrivacyInitialized));
    apply(M::OnEngineEngineStartedEvent(), M::LoadingTimeEvent::Handler(&P::OnEngineEngineStarted));
}

}  // namespace

// --- Initializer ------------------------------------------------------------------------

void SharedAnalyticsInitializer::RegisterEvents() {
    // The installer is optional: without it, registration goes on and only the refresh on an
    // applied config is missing.
    if (const auto& install = ZantryAnalyticsConfig::GetBindings().setZantryConfigAppliedHandler)
        install(&SharedAnalyticsInitializer::OnZantryOrvelConfigApplied);
    // Removing before adding keeps a single subscription when registration is repeated. With two,
    // one custom event would be tracked twice.
    M::OnTrackCustomEvent().Remove(
        M::TrackCustomEventDelegate::Handler(&SharedAnalyticsInitializer::OnTrackCustomEvent));
    M::OnTrackCustomEvent().Add(
        M::TrackCustomEventDelegate::Handler(&SharedAnalyticsInitializer::OnTrackCustomEvent));
    ForEachSubscription([](auto& event, const auto& handler) { event.Add(handler); });
}

// The custom event handler is removed separately because it belongs to this class and is not part
// of the shared list.
void SharedAnalyticsInitializer::UnregisterEvents() {
    M::OnTrackCustomEvent().Remove(
        M::TrackCustomEventDelegate::Handler(&SharedAnalyticsInitializer::OnTrackCustomEvent));
    ForEachSubscription([](auto& event, const auto& handler) { event.Remove(handler); });
}

// Runs when the host reports an applied config, so that the parameters the injector supplies
// follow the new config.
void SharedAnalyticsInitializer::OnZantryOrvelConfigApplied() {
    AnalyticsParametersInjector::RefreshZantryOrvelParameters();
}

// Custom events carry their own list of target providers, and only those naming ZantryAnalytics go
// on to QEL. An empty list names none, so the event is skipped with a debug line. The context
// pointer is handed on as received, null included.
void SharedAnalyticsInitializer::OnTrackCustomEvent(const std::string& name,
                                                    const std::optional<std::string>& type,
                                                    const std::vector<AnalyticsProvider>& providers,
                                                    const EventContextProperties* context) {
    auto& log = RefactoredAnalyticsLogger::Main();
    if (std::find(providers.begin(), providers.end(), AnalyticsProvider::ZantryAnalytics) ==
        providers.end()) {
        log.DebugTag(kTag, "Skipping event " + name + " because provider is not configured");
        return;
    }
    log.DebugTag(kTag, "Tracking CustomEvent with name " + name);
    QelAnalyticsProvider::OnTrackCustomEvent(name, type, context);
}

// --- Persister and new-event listener ---------------------------------------------------

void SharedAnalyticsEventPersister::Initialize(const std::string& proxyServer) {
    // The explicitly set config wins, then the one read through the hub's bindings. With neither,
    // the default-constructed configuration is used.
    AnalyticsConfig configuration;
    if (ZantryAnalyticsConfig::Config())
        configuration = *ZantryAnalyticsConfig::Config();
    else if (AnalyticsBindings::Get().readAnalyticsConfig)
        configuration = AnalyticsBindings::Get().readAnalyticsConfig();
    // Upload outcomes reach the in-app event record, as on the default path.
    AnalyticsApi::SetDeliveryListener(
        {[](const std::vector<std::string>& events) {
             // The listener's lambdas capture nothing and look up the logger at each call, so they
             // hold no reference that could outlive its target.
             AnalyticsEventLogger::GetInstance().LogEventsSentSuccessfully(events);
         },
         [](const std::vector<std::string>& events, const std::string& error) {
             AnalyticsEventLogger::GetInstance().LogEventsSentError(events, error);
         }});
    // Comes after the listener is set, so an upload started from here on already has somewhere to
    // report its outcome. The tracker gets its own shared copy of the configuration, and later
    // changes to the local one would not reach it.
    Tracker::Initialise(std::make_shared<QelConfig>(configuration), proxyServer,
                        ZantryAnalyticsConfig::GatewayUrl());
}

void SharedAnalyticsEventPersister::PersistEvent(const PersistableAnalyticsEvent& event) {
    Tracker::TrackEventOptimized(event);
}

void SharedAnalyticsNewEventListener::OnNewEvent() {
    AnalyticsSessionManager::Instance().OnNewEvent();
}

// --- Parameters provider ----------------------------------------------------------------

Text SharedAnalyticsParametersProvider::GetZantryMoxelVersion() {
    // Unlike the bindings read through Ask, an empty version counts as absent: an unset function
    // and one that returns "" both give nullopt.
    const auto& version = ZantryAnalyticsConfig::GetBindings().sdkVersion;
    return version ? NonEmpty(version()) : std::nullopt;
}
Text SharedAnalyticsParametersProvider::GetZOSegmentationUuid() {
    return Ask(ZantryAnalyticsConfig::GetBindings().segmentationUuid);
}
Text SharedAnalyticsParametersProvider::GetZOAbTestUuids() {
    return Ask(ZantryAnalyticsConfig::GetBindings().abTestUuids);
}
Text SharedAnalyticsParametersProvider::GetZOAbTestCohortUuids() {
    return Ask(ZantryAnalyticsConfig::GetBindings().abTestCohortUuids);
}
Text SharedAnalyticsParametersProvider::GetZOAbTestTreatmentUuids() {
    return Ask(ZantryAnalyticsConfig::GetBindings().abTestTreatmentUuids);
}
Text SharedAnalyticsParametersProvider::GetZOAbTestVersionUuid() {
    return Ask(ZantryAnalyticsConfig::GetBindings().abTestVersionUuid);
}
// From here on the device values are passed on as DeviceUtils gives them, without the NonEmpty
// step, so empty text is not turned into nullopt here.
Text SharedAnalyticsParametersProvider::GetConnectivity() {
    return DeviceUtils::GetConnectivity();
}
Text SharedAnalyticsParametersProvider::GetOperatingSystemVersion() {
    return DeviceUtils::OperatingSystemVersion();
}
Text SharedAnalyticsParametersProvider::GetDeviceModel() {
    return DeviceUtils::Model();
}
Text SharedAnalyticsParametersProvider::GetManufacturer() {
    return DeviceUtils::Manufacturer();
}
Text SharedAnalyticsParametersProvider::GetLocale() {
    return DeviceUtils::GetLocale();
}
Text SharedAnalyticsParametersProvider::GetScreenResolution() {
    return DeviceUtils::GetResolution();
}
Text SharedAnalyticsParametersProvider::GetInstallStore() {
    return DeviceUtils::GetAndroidInstallStore();
}
Text SharedAnalyticsParametersProvider::GetAnalyticsUserId() {
    return AnalyticsUserIdHelper::GetUserId();
}
Text SharedAnalyticsParametersProvider::GetAnalyticsGamingId() {
    return AnalyticsManager::GetGamingId();
}
QelSessionInfo SharedAnalyticsParametersProvider::GetCurrentQelSessionInfo() {
    return ZantryAnalyticsParameters::GetSessionInfo();
}
std::shared_ptr<QelEventBasicParameters>
SharedAnalyticsParametersProvider::NewQelEventBasicParameters() {
    // A new object is made at each call, so one event's basic parameters are not shared with
    // another's.
    return std::make_shared<ZantryAnalyticsEventParameters>();
}
bool SharedAnalyticsParametersProvider::IsLocalTimestampEnabled() {
    // The settings may be absent, and that counts as local timestamps being off. The pointer is
    // kept in a local so that the test and the read use the same settings object.
    const auto settings = ZantrySettings::Get();
    return settings && settings->EnableZantryAnalyticsLocalTimestamp;
}

// --- Debugger logger --------------------------------------------------------------------

void SharedQelDebuggerAnalyticsLogger::Initialize() {
    AnalyticsEventLogger::GetInstance().Init();
}

// Builds the parameters shown in the debug record. Dictionary data is preferred and JSON text is
// parsed only without it; an event with neither starts from an empty dictionary. The two steps
// have separate try blocks, so text that fails to parse still leaves the context variables
// attached, and a standard exception from either step is logged instead of reaching the caller.
AnalyticsDictionary SharedQelDebuggerAnalyticsLogger::DebugParameters(const AnalyticsEvent& e) {
    auto& log = RefactoredAnalyticsLogger::Main();
    AnalyticsDictionary parameters;
    try {
        if (e.Data.HasDictionary())
            parameters = e.Data.DataAsDictionary();
        else if (e.Data.HasString())
            parameters = AnalyticsDictionary::FromJson(e.Data.DataAsString());
    } catch (const std::exception& ex) {
        log.ExceptionTag(ex, kTag,
                         "Failed to get Dictionary<string, object> from AnalyticsEvent "
                         "(GetDataFromAnalyticsEvent())");
    }
    try {
        // The variables go under one key of their own rather than being merged, so their names
        // cannot collide with those of the event. The key is left out when there are none.
        if (!e.ContextVariables.empty()) parameters.Set("context_variables", e.ContextVariables);
    } catch (const std::exception& ex) {
        log.ExceptionTag(ex, kTag, "Failed to attach ContextVariables to debug parameters");
    }
    return parameters;
}

void SharedQelDebuggerAnalyticsLogger::LogEventPersisted(const AnalyticsEvent& e) {
    // The captures are evaluated here, on the calling thread, so the dictionary is built before
    // Execute is called. The lambda holds copies because the event is only a reference and may be
    // gone by the time the main thread runs it.
    Utils::EngineThreadExecutor::Execute(
        [name = e.EventName, id = e.Id, parameters = DebugParameters(e)] {
            AnalyticsEventLogger::GetInstance().LogEventSentTo3RdParty(
                AnalyticsEventLogger::ZANTRY_ANALYTICS_WRAPPER_NAME, name, id, parameters);
        });
}

void SharedQelDebuggerAnalyticsLogger::LogWorkerFailedToHandleEvent(const AnalyticsEvent& e,
                                                                    const std::exception* ex) {
    // The exception is optional and belongs to the caller, so its text is copied now and the
    // pointer is not captured.
    const std::string message =
        ex ? ex->what() : "QEL worker failed to handle event (no exception provided)";
    // The record receives a new Exception made from the copied text: the message survives the
    // change of thread, the original exception type does not.
    Utils::EngineThreadExecutor::Execute(
        [name = e.EventName, id = e.Id, parameters = DebugParameters(e), message] {
            AnalyticsEventLogger::GetInstance().LogEventException(
                AnalyticsEventLogger::ZANTRY_ANALYTICS_WRAPPER_NAME, name, id, parameters,
                ::Engine::Exception(message));
        });
}

}  // namespace Zantry::Moxel::Internal::Analytics
