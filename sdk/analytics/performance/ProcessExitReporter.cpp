/*
 * Runs the delayed report as a coroutine and remembers how far reporting has come. Schedule and
 * Cancel share one state object holding the routine and a flag; the flag is set when the wait ends
 * and blocks later schedules in this process. The stored watermark does the same job across
 * processes.
 */
#include "sdk/analytics/performance/ProcessExitReporter.h"

#include <exception>
#include <memory>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/performance/DecimalText.h"
#include "sdk/analytics/performance/LowMemorySessionTracker.h"
#include "sdk/analytics/performance/MemoryTelemetryLog.h"
#include "sdk/analytics/performance/ProcessExitAggregator.h"
#include "sdk/analytics/performance/ProcessExitReaderAndroid.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
struct ReporterState {
    bool reported = false;
    std::shared_ptr<Engine::Coroutine> routine;
};
ReporterState& S() {
    static ReporterState state;
    return state;
}
}  // namespace

void ProcessExitReporter::Schedule() {
    ReporterState& s = S();
    // A routine cancelled during its wait leaves the flag unset, so a later call may start a new
    // one.
    if (s.reported || (s.routine && s.routine->IsRunning())) return;
    if (const auto& invoke = LowMemorySessionTracker::Bindings().invokeCoroutine)
        s.routine = invoke(ReportAfterDelay());
}

void ProcessExitReporter::Cancel() {
    ReporterState& s = S();
    if (!s.routine) return;
    if (const auto& kill = LowMemorySessionTracker::Bindings().killCoroutine) kill(s.routine);
    s.routine.reset();
}

Engine::Routine ProcessExitReporter::ReportAfterDelay() {
    co_await Engine::WaitForSecondsRealtime(ReportDelaySeconds);
    // Set before the work, so a read or send that throws is not tried again in this process.
    S().reported = true;
    try {
        std::vector<ProcessExitRecord> records;
        // The result is not needed: records read before an error are still reported, and an empty
        // list ends in ReportNewExits.
        ProcessExitReaderAndroid::TryRead(Engine::Application::identifier(), records);
        ReportNewExits(records);
    } catch (const std::exception& e) {
        MemoryTelemetryLog::Warn(TAG, std::string("Process exit report failed: ") + e.what());
    }
}

bool ProcessExitReporter::ReportNewExits(const std::vector<ProcessExitRecord>& records) {
    if (records.empty()) return false;
    const int64_t watermark =
        DecimalText::TryParse(Engine::PlayerPrefs::GetString(WatermarkKey)).value_or(0);
    const ProcessExitReport report = ProcessExitAggregator::Aggregate(records, watermark);
    if (report.NewRecordCount == 0) return false;
    if (const auto& track = LowMemorySessionTracker::Bindings().trackCustomQelEvent)
        track(EventName, ProcessExitAggregator::Payload(report));
    // Stored after the event is handed over, so if tracking throws, the old watermark stays and a
    // later process can report these exits.
    Engine::PlayerPrefs::SetString(WatermarkKey, DecimalText::Format(report.NewestTimestampMs));
    Engine::PlayerPrefs::Save();
    return true;
}

bool ProcessExitReporter::Internal::IsWaiting() {
    return S().routine && S().routine->IsRunning();
}

bool ProcessExitReporter::Internal::HasReported() {
    return S().reported;
}

void ProcessExitReporter::Internal::Reset() {
    // Cancel comes first because the assignment below drops the handle it needs.
    Cancel();
    S() = ReporterState{};
}

}  // namespace Zantry::Moxel::Internal::Analytics
