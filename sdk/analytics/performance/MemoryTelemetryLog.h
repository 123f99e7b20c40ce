#pragma once

#include <functional>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// Where the memory telemetry's warnings go: the analytics log, which the hub hands in when it
// starts (this module sits below it); the engine log until then. Safe from any thread.
class MemoryTelemetryLog {
public:
    using Sink = std::function<void(const std::string& tag, const std::string& message)>;

    static void SetWarningSink(Sink sink);
    static void Warn(const std::string& tag, const std::string& message);
};

}  // namespace Zantry::Moxel::Internal::Analytics
