#pragma once

#include <exception>
#include <memory>
#include <string>

#include "sdk/analytics/hub/AnalyticsLogLevel.h"
#include "sdk/analytics/hub/IQelCustomLog.h"

namespace Zantry::Moxel::Internal::Analytics {

// The legacy analytics log, in force while the default QEL path runs. Lines go to the
// engine log as "<local yyyy-MM-dd HH:mm:ss.fff> - AnalyticsLog/<tag>: <message>". Safe from
// any thread.
class AnalyticsLog {
public:
    // Written at DEBUG only.
    static void Log(const std::string& tag, const std::string& message);
    // Written as an error at ERROR and above.
    static void LogE(const std::string& tag, const std::string& message);
    // To the custom logger when one is set, else like LogE with the exception's text.
    static void CustomLoggerLogE(const std::string& tag, const std::exception& exception);
    // To the custom logger's report when one is set.
    static void CustomLoggerReportE(const std::exception& exception);

    static void SetLogLevel(AnalyticsLogLevel level);
    static AnalyticsLogLevel GetLogLevel();
    static void SetCustomLogger(std::shared_ptr<IQelCustomLog> logger);
    // Level ERROR and no custom logger (tests).
    static void Reset();
};

}  // namespace Zantry::Moxel::Internal::Analytics
