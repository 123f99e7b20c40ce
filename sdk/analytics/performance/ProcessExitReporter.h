#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "sdk/analytics/performance/ProcessExitRecord.h"

namespace Zantry::Moxel::Internal::Analytics {

// Once per process, a few seconds of real time after start-up: reads the exit history,
// keeps the exits newer than the stored watermark and sends one "android_process_exit" QEL
// event about them; the watermark then moves to the newest exit, so each is reported once.
// Routines and events go through LowMemorySessionTracker's sources. Main thread.
class ProcessExitReporter {
public:
    static constexpr const char* TAG = "ProcessExitReporter";
    static constexpr const char* EventName = "android_process_exit";
    static constexpr const char* WatermarkKey = "ZantryMoxel_ProcessExitWatermarkMs";
    static constexpr float ReportDelaySeconds = 5.0f;

    static void Schedule();
    static void Cancel();
    // Sends the event about the new records; false when there were none.
    static bool ReportNewExits(const std::vector<ProcessExitRecord>& records);

    struct Internal {
        static bool IsWaiting();
        static bool HasReported();
        static void Reset();
    };

private:
    static Engine::Routine ReportAfterDelay();
};

}  // namespace Zantry::Moxel::Internal::Analytics
