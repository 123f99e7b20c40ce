#pragma once

#include <exception>
#include <string>

#include "sdk/core/diagnostics/LogCategory.h"

namespace Zantry::Moxel::Internal::Analytics {

// The one place the QEL pipeline's lines pass through, from any thread.
class QelLog {
public:
    // Debug lines: the caller checks IsDebugEnabled first when the text is costly.
    static bool IsDebugEnabled();
    static void Debug(const std::string& tag, const std::string& message);
    static void Error(const std::string& tag, const std::string& message);
    // An exception logged with a tag (the custom logger's error line).
    static void Exception(const std::string& tag, const std::exception& exception);
    // An exception for crash reporting.
    static void Report(const std::exception& exception);

    // The analytics category "Main" of the log context "AnalyticsLogger".
    static Core::Diagnostics::LogCategory& MainCategory();
};

}  // namespace Zantry::Moxel::Internal::Analytics
