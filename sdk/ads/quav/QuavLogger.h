#pragma once

#include <exception>
#include <memory>
#include <string>

#include "sdk/ads/quav/IQuavCustomLogger.h"
#include "sdk/ads/quav/QuavLogLevel.h"

namespace Zantry::QUAV::Internal {

// The library's logger: one level filter, the host's sink when one is installed, else the
// engine's log with the tag. Any thread may log; the sink is swapped atomically, though
// the host installs it once before Initialize.
class QuavLogger {
public:
    static constexpr const char* TAG = "[QuavSdk]";

    static QuavLogLevel CurrentLogLevel();
    static void SetCurrentLogLevel(QuavLogLevel level);

    static std::shared_ptr<IQuavCustomLogger> CustomLogger();
    static void SetCustomLogger(std::shared_ptr<IQuavCustomLogger> logger);

    static void LogError(const std::string& message);
    // Logs the exception's message.
    static void LogError(const std::exception& exception);
    static void LogWarning(const std::string& message);
    static void LogDebug(const std::string& message);
    static void Log(const std::string& message, QuavLogLevel level);
};

}  // namespace Zantry::QUAV::Internal
