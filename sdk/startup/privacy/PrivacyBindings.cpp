/*
 * Keeps one process-wide set of callbacks and calls them for the privacy module. Each static
 * method checks that its binding is set, runs it through Guarded and returns a value prepared
 * beforehand. An unset binding and a throwing one therefore look the same to the caller, except
 * that a throw is logged with the binding's name.
 */
#include "sdk/startup/privacy/PrivacyBindings.h"

#include "sdk/startup/privacy/PrivacyLogger.h"

namespace Zantry::Moxel::Privacy {

namespace {
// A binding that throws must not take the privacy flow down with it.
template <class F>
void Guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        PrivacyLogger::Main().ErrorTag("PrivacyBindings",
                                       std::string(what) + " failed: " + e.what());
    } catch (...) {
        PrivacyLogger::Main().ErrorTag("PrivacyBindings", std::string(what) + " failed");
    }
}
}  // namespace

PrivacyBindings& PrivacyBindings::Get() {
    // Built at the first call and kept for the life of the process.
    static PrivacyBindings bindings;
    return bindings;
}

void PrivacyBindings::Reset() {
    // Assigns over the same object, so references from Get stay valid and see the empty bindings.
    Get() = PrivacyBindings();
}

std::string PrivacyBindings::SdkVersion() {
    std::string out;
    // The check comes first because calling an empty std::function throws, and Guarded would log a
    // binding that was merely not set as a failure.
    if (Get().sdkVersion) Guarded("sdkVersion", [&] { out = Get().sdkVersion(); });
    return out;
}

std::string PrivacyBindings::AnalyticsUserId() {
    std::string out;
    if (Get().analyticsUserId) Guarded("analyticsUserId", [&] { out = Get().analyticsUserId(); });
    return out;
}

bool PrivacyBindings::IsFirstAppLaunch() {
    bool out = false;
    if (Get().isFirstAppLaunch)
        Guarded("isFirstAppLaunch", [&] { out = Get().isFirstAppLaunch(); });
    return out;
}

void PrivacyBindings::TrackCustomEvent(const std::string& eventName, const std::string& type,
                                       const EventContextProperties& context) {
    if (Get().trackCustomEvent)
        Guarded("trackCustomEvent", [&] { Get().trackCustomEvent(eventName, type, context); });
}

void PrivacyBindings::LogCrashReportMessage(const std::string& message) {
    if (Get().logCrashReportMessage)
        Guarded("logCrashReportMessage", [&] { Get().logCrashReportMessage(message); });
}

void PrivacyBindings::LogCrashReportException(const std::exception& exception) {
    if (Get().logCrashReportException)
        Guarded("logCrashReportException", [&] { Get().logCrashReportException(exception); });
}

std::optional<Sourcepoint::SourcepointConfiguration>
PrivacyBindings::RemoteSourcepointConfiguration() {
    // Stays empty when the binding is unset, throws or has no record itself.
    std::optional<Sourcepoint::SourcepointConfiguration> out;
    if (Get().remoteSourcepointConfiguration)
        Guarded("remoteSourcepointConfiguration",
                [&] { out = Get().remoteSourcepointConfiguration(); });
    return out;
}

}  // namespace Zantry::Moxel::Privacy
