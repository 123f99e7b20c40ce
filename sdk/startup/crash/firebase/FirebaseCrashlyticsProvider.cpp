/*
 * Passes the provider interface's calls on to the static FirebaseCrashlyticsWrapper, which holds
 * the state and drops calls while it is not ready. Initialize only connects the wrapper to the
 * consent event; Firebase is started when that event delivers true, so data sent earlier does not
 * reach Crashlytics.
 */
#include "sdk/startup/crash/firebase/FirebaseCrashlyticsProvider.h"

#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/startup/crash/CrashReportLogger.h"
#include "sdk/startup/crash/firebase/FirebaseCrashlyticsWrapper.h"

namespace Zantry::Moxel::Firebase {

void FirebaseCrashlyticsProvider::Initialize(
    const std::shared_ptr<CrashReport::AnalyticsConsentEvent>& analyticsConsentEvent) {
    CrashReport::CrashReportLogger::Main().InfoTag(TAG, "Initialized");
    // With a null event no handler is added, so this call has no effect beyond the log line above.
    if (analyticsConsentEvent)
        analyticsConsentEvent->AddOnce(CrashReport::AnalyticsConsentEvent::Handler(
            &FirebaseCrashlyticsWrapper::SubscribeToFirebaseInitialization));
}

void FirebaseCrashlyticsProvider::LogLevelStart(const std::string& level) {
    FirebaseCrashlyticsWrapper::SetLevelStart(level);
}

void FirebaseCrashlyticsProvider::LogLevelFinish(const std::string& level) {
    FirebaseCrashlyticsWrapper::SetLevelFinish(level);
}

void FirebaseCrashlyticsProvider::LogException(const std::exception& exception) {
    FirebaseCrashlyticsWrapper::LogException(exception);
}

void FirebaseCrashlyticsProvider::SetCustomData(const std::string& key, const std::string& value) {
    FirebaseCrashlyticsWrapper::SetCustomData(key, value);
}

void FirebaseCrashlyticsProvider::SetUserId(const std::string& userId) {
    FirebaseCrashlyticsWrapper::SetUserId(userId);
}

void FirebaseCrashlyticsProvider::Log(const std::string& message) {
    FirebaseCrashlyticsWrapper::Log(message);
}

void FirebaseCrashlyticsProvider::LogAdEvent(const std::string& eventName,
                                             const CrashReport::AdEventParams& params) {
    // Crashlytics has the event as one text line, name first: an event named "shown" gives "shown
    // - " and then the parameters. The text is built even if the wrapper then drops it.
    FirebaseCrashlyticsWrapper::Log(
        Core::Diagnostics::CompositeFormat::Format("{0} - {1}", {eventName, params.ToString()}));
}

}  // namespace Zantry::Moxel::Firebase
