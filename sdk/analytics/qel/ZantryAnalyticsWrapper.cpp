/*
 * Sets up the QEL client for the default path and turns each tracking call into a logger event
 * that is then tracked. Instantiate builds one shared set of session parameters, fills it from the
 * application and the bindings, installs the hooks and finally starts the manager with it. The
 * same object stays reachable through Parameters(), so a later refresh of the remote configuration
 * ids changes it in place.
 */
#include "sdk/analytics/qel/ZantryAnalyticsWrapper.h"

#include "engine/core/Application.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/analytics/qel/AnalyticsApi.h"
#include "sdk/analytics/qel/QelConfig.h"
#include "sdk/analytics/qel/QelCustomLog.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"
#include "sdk/analytics/qel/ZantryAnalyticsEventParameters.h"
#include "sdk/analytics/qel/ZantryAnalyticsLoggerEvent.h"
#include "sdk/analytics/qel/ZantryAnalyticsManager.h"
#include "sdk/analytics/qel/ZantryAnalyticsParameters.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

// Returns a reference to the holder itself so that Instantiate can replace the object and Reset
// can drop it. It is null before the first Instantiate and after Reset.
std::shared_ptr<ZantryAnalyticsEventParameters>& Parameters() {
    static std::shared_ptr<ZantryAnalyticsEventParameters> parameters;
    return parameters;
}

// Calling an empty std::function would throw, so a binding that was not set counts as having no
// value.
std::optional<std::string> Ask(const std::function<std::optional<std::string>()>& source) {
    return source ? source() : std::nullopt;
}

// Keeps "no context" (null) apart from an empty context, and gives the event its own copy so the
// caller's dictionary is not modified.
std::optional<AnalyticsDictionary> Copy(const AnalyticsDictionary* context) {
    if (!context) return std::nullopt;
    return *context;
}

}  // namespace

void ZantryAnalyticsWrapper::Instantiate(const AnalyticsConfig& configuration,
                                         const ZantryAnalyticsParameters& parameters,
                                         const std::optional<std::string>& mediation) {
    auto& bindings = ZantryAnalyticsConfig::GetBindings();
    auto session = std::make_shared<ZantryAnalyticsEventParameters>();
    session->SetAppBundleId(::Engine::Application::identifier());
    session->SetAppVersion(::Engine::Application::version());
    if (bindings.sdkVersion) session->SetZmVersion(bindings.sdkVersion());
    // A missing or empty mediation becomes "maxads"; a given name such as "MaxAds" is kept with
    // its own casing.
    session->SetMediation(mediation && !mediation->empty() ? *mediation : std::string("maxads"));
    // Must come before the refresh below, which returns at once while the holder is null.
    Parameters() = session;

    if (parameters.UseZantryOrvel) {
        RefreshZantryOrvelParameters();
        // The ids are read once now and again each time the handler runs. The lambda captures
        // nothing and looks the session up when called, so it updates whichever one is current.
        if (bindings.setZantryConfigAppliedHandler)
            bindings.setZantryConfigAppliedHandler([] { RefreshZantryOrvelParameters(); });
    }

    const std::string gatewayUrl = ZantryAnalyticsConfig::GatewayUrl();
    // The logger, session provider and delivery listener are all in place before Init, so events
    // handled from then on already find them.
    ZantryAnalyticsManager::SetCustomLogger(std::make_shared<QelCustomLog>());
    ZantryAnalyticsManager::SetSessionInfoProvider(&ZantryAnalyticsParameters::GetSessionInfo);

    // Upload outcomes reach the in-app event record.
    AnalyticsApi::SetDeliveryListener(
        {[](const std::vector<std::string>& events) {
             AnalyticsEventLogger::GetInstance().LogEventsSentSuccessfully(events);
         },
         [](const std::vector<std::string>& events, const std::string& error) {
             AnalyticsEventLogger::GetInstance().LogEventsSentError(events, error);
         }});

    // Shares the session object instead of a copy, which lets refreshed ids show up in later
    // events. The last argument tells the session manager about new events.
    ZantryAnalyticsManager::Init(std::make_shared<QelConfig>(configuration), parameters.ProxyServer,
                                 gatewayUrl, session,
                                 [] { AnalyticsSessionManager::Instance().OnNewEvent(); });
}

std::shared_ptr<ZantryAnalyticsEventParameters> ZantryAnalyticsWrapper::SessionParameters() {
    return Parameters();
}

void ZantryAnalyticsWrapper::RefreshZantryOrvelParameters() {
    auto parameters = Parameters();
    // The applied handler can still be called after Reset, when there is nothing to update.
    if (!parameters) return;
    const auto& b = ZantryAnalyticsConfig::GetBindings();
    // Each id is overwritten even when its source has no answer, so a value that no longer applies
    // does not linger from the previous refresh.
    parameters->SetSegmentationUuid(Ask(b.segmentationUuid));
    parameters->SetAbTestUuid(Ask(b.abTestUuids));
    parameters->SetAbTestCohortUuid(Ask(b.abTestCohortUuids));
    parameters->SetAbTestTreatmentUuid(Ask(b.abTestTreatmentUuids));
    parameters->SetAbTestVersionUuid(Ask(b.abTestVersionUuid));
}

// Takes the data as a dictionary; the overloads below take it as an already serialised string. All
// of them copy the context and track the event at once.
void ZantryAnalyticsWrapper::TrackEvent(QelEventName name, const AnalyticsDictionary* data,
                                        const std::optional<std::string>& type,
                                        const AnalyticsDictionary* context) {
    ZantryAnalyticsLoggerEvent event(name, Copy(data), type, Copy(context));
    event.Track();
}

void ZantryAnalyticsWrapper::TrackEvent(QelEventName name,
                                        const std::optional<std::string>& dataAsString,
                                        const std::optional<std::string>& type,
                                        const AnalyticsDictionary* context) {
    ZantryAnalyticsLoggerEvent event(name, dataAsString, type, Copy(context));
    event.Track();
}

void ZantryAnalyticsWrapper::TrackEvent(const std::string& name,
                                        const std::optional<std::string>& dataAsString,
                                        const std::optional<std::string>& type,
                                        const AnalyticsDictionary* context) {
    ZantryAnalyticsLoggerEvent event(name, dataAsString, type, Copy(context));
    event.Track();
}

// Goes through the Custom factory and has no data argument: the caller's values travel in the
// context.
void ZantryAnalyticsWrapper::TrackCustomEvent(const std::string& name,
                                              const std::optional<std::string>& type,
                                              const AnalyticsDictionary* context) {
    auto event = ZantryAnalyticsLoggerEvent::Custom(name, type, Copy(context));
    event.Track();
}

// Releases only this file's reference, so another holder of the session keeps it alive. Refreshes
// do nothing until Instantiate runs again.
void ZantryAnalyticsWrapper::Reset() {
    Parameters().reset();
}

}  // namespace Zantry::Moxel::Internal::Analytics
