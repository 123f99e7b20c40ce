#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/analytics/performance/LowMemoryTrackerConfiguration.h"
#include "sdk/analytics/performance/MemorySnapshot.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

// Follows the process's memory pressure during a session: a sticky low-memory flag raised by
// the engine's low-memory notification and dropped once use fell clearly below the
// footprint of that moment or a time window passed; three crash-report keys that mirror it
// every few seconds; a QEL event at each notification and at chosen moments of the ad flow.
// It is the switch of the whole memory telemetry (ad memory context, process summary,
// process-exit report). Main thread.
class LowMemorySessionTracker {
public:
    static constexpr const char* LowMemoryWarningEvent = "low_memory_warning";
    static constexpr const char* MemoryStatusEvent = "memory_status";
    static constexpr const char* KeyUsedMbyte = "sys_mem_usage_mbyte";
    static constexpr const char* KeyLowMemory = "low_memory";
    static constexpr const char* KeyLowMemoryTs = "low_memory_ts";
    static constexpr const char* KeySource = "source";

    // What the tracker needs of the modules above it. The SDK host and the analytics hub
    // fill them at start-up; an empty one takes the answer noted beside it.
    struct Sources {
        // The remote configuration (its defaults: tracking off).
        std::function<LowMemoryTrackerConfiguration()> readConfiguration;
        // The hub's QEL-only custom event (nothing is sent).
        std::function<void(const std::string&, const EventContextProperties&)> trackCustomQelEvent;
        // A crash-report custom key (nothing is set).
        std::function<void(const std::string&, const std::string&)> setCustomData;
        // Routines on the SDK host (no periodic refresh, no delayed exit report).
        std::function<std::shared_ptr<Engine::Coroutine>(Engine::Routine)> invokeCoroutine;
        std::function<void(const std::shared_ptr<Engine::Coroutine>&)> killCoroutine;
        // MemorySnapshotReader::Read, the system clock in Unix ms, the engine's frame count.
        std::function<MemorySnapshot()> readSnapshot;
        std::function<int64_t()> nowUnixMs;
        std::function<int()> frameCount;
    };
    static Sources& Bindings();

    static void Start();
    static void Stop();
    static bool IsEnabled();
    // Sets the crash keys again (the crash reporter calls it once it is ready).
    static void RefreshCrashKeys();
    // One "memory_status" event for `source`, at most one per source and frame.
    static void Capture(const std::string& source);

    // For the rest of the memory telemetry: through the sources.
    static MemorySnapshot ReadSnapshot();
    static int64_t NowUnixMs();

    struct Internal {
        // Stops and forgets every state and setting (a new process, for tests); the
        // sources stay.
        static void Reset();
        static bool IsLowMemory();
        static int64_t LowMemoryTimestamp();
        static float AppliedInterval();
        static float AppliedRatio();
        static int64_t AppliedWindowMs();
        static void OnLowMemory();
    };

private:
    static void RefreshKeys();
    static void UpdateUsedMemory();
    static void ApplyExpiry();
    static EventContextProperties MemoryPayload();
    static void Send(const std::string& eventName, const EventContextProperties& payload);
    static Engine::Routine RefreshRoutine();
};

}  // namespace Zantry::Moxel::Internal::Analytics
