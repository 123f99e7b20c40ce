#pragma once

#include <string>

#include "sdk/ads/quav/QuavLogLevel.h"

namespace Zantry::QUAV {

// The host's sink for the library's log lines. Called from any thread (the plug-in's
// callbacks log on the plug-in's thread), so implementations must be thread-safe.
class IQuavCustomLogger {
public:
    virtual ~IQuavCustomLogger() = default;
    virtual void Log(const std::string& tag, const std::string& message, QuavLogLevel level) = 0;
};

}  // namespace Zantry::QUAV
