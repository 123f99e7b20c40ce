#pragma once

#include <exception>
#include <memory>
#include <string>

#include "sdk/analytics/hub/AnalyticsLogLevel.h"
#include "sdk/analytics/hub/IQelCustomLog.h"
#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Internal::Analytics {

// The analytics log category ("Main" of the context "AnalyticsLogger"), and the wrapped
// calls that go to the legacy analytics log while the default QEL path is in force and to
// the category otherwise. Safe from any thread.
class AnalyticsLogger {
public:
    static constexpr const char* TAG = "AnalyticsLogger";
    static constexpr const char* DATE_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss.fff";

    static Core::Diagnostics::LogContext& Context();
    static Core::Diagnostics::LogCategory& Main();

    // True unless the run chose the worker-thread QEL path.
    static bool IsUsingLegacyImplementation();

    static void WrappedSetLogLevel(AnalyticsLogLevel level);
    static void WrappedSetCustomLogger(std::shared_ptr<IQelCustomLog> logger);
    static void WrappedLog(const std::string& tag, const std::string& message);
    static void WrappedLogError(const std::string& tag, const std::string& message);
    static void WrappedCustomLogException(const std::string& tag, const std::exception& exception);
    static void WrappedCustomLogException(const std::exception& exception);

    // "AnalyticsLogger/" + tag, or "AnalyticsLogger" without a tag.
    static std::string GetTag(const std::string& tag);
    // The local time ("yyyy-MM-dd HH:mm:ss.fff", French culture) + ": " + message.
    static std::string GetFormattedMessage(const std::string& message);
};

}  // namespace Zantry::Moxel::Internal::Analytics
