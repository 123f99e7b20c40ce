/*
 * Forwards the QEL log lines to AnalyticsLogger's static functions and keeps no state of its own.
 * Debug does not check the level itself, so a caller that skips IsDebugEnabled still has its line
 * passed on.
 */
#include "sdk/analytics/qel/QelLog.h"

#include "sdk/analytics/hub/AnalyticsLog.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"

namespace Zantry::Moxel::Internal::Analytics {

bool QelLog::IsDebugEnabled() {
    // The level in AnalyticsLog counts only under the legacy implementation; otherwise callers
    // always build their debug text.
    if (!AnalyticsLogger::IsUsingLegacyImplementation()) return true;
    return AnalyticsLog::GetLogLevel() >= AnalyticsLogLevel::DEBUG;
}

void QelLog::Debug(const std::string& tag, const std::string& message) {
    AnalyticsLogger::WrappedLog(tag, message);
}

void QelLog::Error(const std::string& tag, const std::string& message) {
    AnalyticsLogger::WrappedLogError(tag, message);
}

void QelLog::Exception(const std::string& tag, const std::exception& exception) {
    AnalyticsLogger::WrappedCustomLogException(tag, exception);
}

void QelLog::Report(const std::exception& exception) {
    AnalyticsLogger::WrappedCustomLogException(exception);
}

Core::Diagnostics::LogCategory& QelLog::MainCategory() {
    return AnalyticsLogger::Main();
}

}  // namespace Zantry::Moxel::Internal::Analytics
