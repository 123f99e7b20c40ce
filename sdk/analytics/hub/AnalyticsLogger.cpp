/*
 * Routes each wrapped call when it is made: to the legacy log while the hub's QEL path flag is
 * false, otherwise to the Main category with a prefixed tag and a time stamp inside the message.
 * The flag is read again per call, so lines from before and after the hub's Instantiate can land
 * in different logs. The log level and the custom logger are passed on only to the legacy log.
 */
#include "sdk/analytics/hub/AnalyticsLogger.h"

#include "engine/storage/CultureInfo.h"
#include "sdk/analytics/hub/AnalyticsClock.h"
#include "sdk/analytics/hub/AnalyticsLog.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Core::Diagnostics::ExceptionExtensions;

// The lookup runs once and its answer is kept; a null answer falls back to the invariant culture,
// so a time stamp can still be written.
const Engine::CultureInfo& French() {
    static const Engine::CultureInfo* culture = Engine::CultureInfo::Find("fr-FR");
    return culture ? *culture : Engine::CultureInfo::InvariantCulture();
}
}  // namespace

Core::Diagnostics::LogContext& AnalyticsLogger::Context() {
    static const auto context = std::make_shared<Core::Diagnostics::LogContext>("AnalyticsLogger");
    return *context;
}

Core::Diagnostics::LogCategory& AnalyticsLogger::Main() {
    // Fetched from the context once; later calls reuse the stored handle.
    static const auto category = Context().GetOrCreateCategory("Main")->Reference();
    return *category;
}

bool AnalyticsLogger::IsUsingLegacyImplementation() {
    // Reads only an atomic flag and does not start the hub, so the hub can log through here during
    // its own start.
    return !AnalyticsManager::IsQelV2Active();
}

void AnalyticsLogger::WrappedSetLogLevel(AnalyticsLogLevel level) {
    const bool legacy = IsUsingLegacyImplementation();
    Main().DebugTag(
        TAG, std::string("WrappedSetLogLevel: isUsingLegacy = ") + (legacy ? "True" : "False"));
    if (legacy) AnalyticsLog::SetLogLevel(level);
}

void AnalyticsLogger::WrappedSetCustomLogger(std::shared_ptr<IQelCustomLog> logger) {
    if (IsUsingLegacyImplementation()) AnalyticsLog::SetCustomLogger(std::move(logger));
}

void AnalyticsLogger::WrappedLog(const std::string& tag, const std::string& message) {
    if (IsUsingLegacyImplementation())
        AnalyticsLog::Log(tag, message);
    else
        Main().InfoTag(GetTag(tag), GetFormattedMessage(message));
}

void AnalyticsLogger::WrappedLogError(const std::string& tag, const std::string& message) {
    if (IsUsingLegacyImplementation())
        AnalyticsLog::LogE(tag, message);
    else
        Main().ErrorTag(GetTag(tag), GetFormattedMessage(message));
}

void AnalyticsLogger::WrappedCustomLogException(const std::string& tag,
                                                const std::exception& exception) {
    if (IsUsingLegacyImplementation()) {
        AnalyticsLog::CustomLoggerLogE(tag, exception);
        return;
    }
    Main().ExceptionTag(exception, GetTag(tag),
                        GetFormattedMessage("Exception happened on Analytics Module: " +
                                            ExceptionExtensions::ToText(exception)));
}

void AnalyticsLogger::WrappedCustomLogException(const std::exception& exception) {
    if (IsUsingLegacyImplementation()) {
        AnalyticsLog::CustomLoggerReportE(exception);
        return;
    }
    // The empty tag makes GetTag return the bare "AnalyticsLogger".
    WrappedCustomLogException(std::string(), exception);
}

std::string AnalyticsLogger::GetTag(const std::string& tag) {
    return tag.empty() ? std::string(TAG) : std::string(TAG) + "/" + tag;
}

std::string AnalyticsLogger::GetFormattedMessage(const std::string& message) {
    return AnalyticsClock::LocalNow().ToString(DATE_TIME_FORMAT, French()) + ": " + message;
}

}  // namespace Zantry::Moxel::Internal::Analytics
