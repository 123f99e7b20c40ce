/*
 * Passes warnings to a replaceable sink, or to the engine log while none is set.
 */
#include "sdk/analytics/performance/MemoryTelemetryLog.h"

#include <mutex>
#include <utility>

#include "engine/core/Debug.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}
MemoryTelemetryLog::Sink& CurrentSink() {
    static MemoryTelemetryLog::Sink sink;
    return sink;
}
}  // namespace

void MemoryTelemetryLog::SetWarningSink(Sink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

void MemoryTelemetryLog::Warn(const std::string& tag, const std::string& message) {
    // Copied under the lock but called outside it, so a sink that itself warns or sets another
    // sink does not deadlock. A replaced sink may therefore still finish a call.
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink)
        sink(tag, message);
    else
        Engine::Debug::LogWarning(tag + ": " + message);
}

}  // namespace Zantry::Moxel::Internal::Analytics
