/*
 * Turns the engine's low-memory notification into a sticky flag, three crash keys and telemetry
 * events. Start reads the configuration once, subscribes, and launches a routine that refreshes
 * the keys; a refresh measures memory, lets the flag expire if it may, then writes the keys.
 * Events go through the same refresh, so their payload matches the keys just set. All of it works
 * on one static state, and everything outside is reached through the bindings, which survive a
 * reset.
 */
#include "sdk/analytics/performance/LowMemorySessionTracker.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "sdk/analytics/performance/DecimalText.h"
#include "sdk/analytics/performance/MemorySnapshotReader.h"
#include "sdk/analytics/performance/ProcessExitReporter.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
constexpr float kDefaultInterval = 5.0f;
constexpr float kDefaultRatio = 0.1f;
constexpr int64_t kDefaultWindowMs = 300000;

// "started" and "enabled" differ on purpose: a start with tracking off leaves the first true and
// the second false, so later starts return at once and do not read the configuration again.
struct TrackerState {
    bool started = false;
    bool enabled = false;
    bool lowMemory = false;
    int64_t lowMemoryTs = 0;
    int32_t lastUsedMbyte = 0;
    // Whether the last reading of the resident size could be made.
    bool lastUsedReadable = false;
    // Resident size at the latest notification, against which recovery is judged. It is 0 while
    // the baseline is pending, and the next reading of at least 1 MB fills it in.
    int32_t footprintMbyte = 0;
    bool baselinePending = false;
    float interval = kDefaultInterval;
    float ratio = kDefaultRatio;
    int64_t windowMs = kDefaultWindowMs;
    std::shared_ptr<Engine::Coroutine> refreshRoutine;
    std::optional<std::string> lastMemoryStatusSource;
    int32_t lastMemoryStatusFrame = -1;
};
TrackerState& S() {
    static TrackerState state;
    return state;
}

void OnLowMemoryNotification() {
    LowMemorySessionTracker::Internal::OnLowMemory();
}
}  // namespace

LowMemorySessionTracker::Sources& LowMemorySessionTracker::Bindings() {
    static Sources sources;
    return sources;
}

MemorySnapshot LowMemorySessionTracker::ReadSnapshot() {
    const auto& read = Bindings().readSnapshot;
    return read ? read() : MemorySnapshotReader::Read();
}

int64_t LowMemorySessionTracker::NowUnixMs() {
    if (const auto& now = Bindings().nowUnixMs) return now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void LowMemorySessionTracker::Start() {
    TrackerState& s = S();
    if (s.started) return;
    s.started = true;
    const auto& read = Bindings().readConfiguration;
    const LowMemoryTrackerConfiguration config = read ? read() : LowMemoryTrackerConfiguration{};
    s.enabled = config.enabled;
    if (!s.enabled) return;

    Engine::Application::lowMemory().AddOnce(&OnLowMemoryNotification);
    // Zero and negative settings fall back to the defaults.
    s.interval = config.crashKeyRefreshIntervalSeconds > 0 ? config.crashKeyRefreshIntervalSeconds
                                                           : kDefaultInterval;
    // The cap of 1 keeps the recovery limit from going negative. At exactly 1 the limit is 0 MB.
    s.ratio =
        std::min(config.recoveryDropRatio > 0 ? config.recoveryDropRatio : kDefaultRatio, 1.0f);
    s.windowMs = config.maxStickyWindowMs > 0 ? config.maxStickyWindowMs : kDefaultWindowMs;
    // Sets the keys at once, because the routine below waits a whole interval before its first
    // refresh.
    RefreshKeys();
    if (const auto& invoke = Bindings().invokeCoroutine)
        s.refreshRoutine = invoke(RefreshRoutine());
    ProcessExitReporter::Schedule();
}

// Also ends a start that had tracking off, after which Start reads the configuration afresh. The
// low-memory flag, its time stamp and the keys already written stay as they are.
void LowMemorySessionTracker::Stop() {
    TrackerState& s = S();
    if (!s.started) return;
    Engine::Application::lowMemory().Remove(&OnLowMemoryNotification);
    if (s.refreshRoutine) {
        if (const auto& kill = Bindings().killCoroutine) kill(s.refreshRoutine);
        s.refreshRoutine.reset();
    }
    ProcessExitReporter::Cancel();
    s.started = false;
    s.enabled = false;
}

bool LowMemorySessionTracker::IsEnabled() {
    return S().enabled;
}

void LowMemorySessionTracker::RefreshCrashKeys() {
    if (S().enabled) RefreshKeys();
}

// Has no exit of its own and does not look at "enabled", so it runs until Stop kills it through
// the binding.
Engine::Routine LowMemorySessionTracker::RefreshRoutine() {
    while (true) {
        co_await Engine::WaitForSecondsRealtime(S().interval);
        RefreshKeys();
    }
}

// A negative size means it could not be read; it is reported as 0 MB, with the readable flag
// telling it apart from a real 0.
void LowMemorySessionTracker::UpdateUsedMemory() {
    TrackerState& s = S();
    const int32_t resident = ReadSnapshot().ResidentMbyte;
    s.lastUsedReadable = resident >= 0;
    s.lastUsedMbyte = s.lastUsedReadable ? resident : 0;
    if (s.baselinePending && s.lastUsedMbyte >= 1) {
        s.footprintMbyte = s.lastUsedMbyte;
        s.baselinePending = false;
    }
}

// With a footprint of 1000 and a ratio of 0.1 the limit is 900: a reading of 900 drops the flag,
// 901 keeps it. The time stamp is not cleared, so it still tells when the last notification came.
void LowMemorySessionTracker::ApplyExpiry() {
    TrackerState& s = S();
    if (!s.lowMemory || s.lowMemoryTs < 1) return;
    // An unreadable size (counted as 0 MB) says nothing about recovery: only the window
    // may drop the flag then.
    const bool recovered = s.lastUsedReadable && s.footprintMbyte >= 1 &&
                           (1.0f - s.ratio) * static_cast<float>(s.footprintMbyte) >=
                               static_cast<float>(s.lastUsedMbyte);
    if (recovered || NowUnixMs() - s.lowMemoryTs >= s.windowMs) s.lowMemory = false;
}

void LowMemorySessionTracker::RefreshKeys() {
    // The reading must come before the expiry, which compares this fresh size with the footprint.
    UpdateUsedMemory();
    ApplyExpiry();
    const auto& set = Bindings().setCustomData;
    if (!set) return;
    const TrackerState& s = S();
    set(KeyUsedMbyte, DecimalText::Format(s.lastUsedMbyte));
    set(KeyLowMemory, s.lowMemory ? "true" : "false");
    set(KeyLowMemoryTs, DecimalText::Format(s.lowMemoryTs));
}

EventContextProperties LowMemorySessionTracker::MemoryPayload() {
    RefreshKeys();
    const TrackerState& s = S();
    EventContextProperties payload;
    payload.Set(KeyUsedMbyte, s.lastUsedMbyte);
    payload.Set(KeyLowMemory, s.lowMemory);
    payload.Set(KeyLowMemoryTs, s.lowMemoryTs);
    return payload;
}

void LowMemorySessionTracker::Send(const std::string& eventName,
                                   const EventContextProperties& payload) {
    if (const auto& track = Bindings().trackCustomQelEvent) track(eventName, payload);
}

// The source and frame of the last status are remembered, and an immediate repeat of both sends
// nothing.
void LowMemorySessionTracker::Capture(const std::string& source) {
    TrackerState& s = S();
    if (!s.enabled) return;
    const auto& frameCount = Bindings().frameCount;
    const int32_t frame = frameCount ? frameCount() : Engine::Time::frameCount();
    if (s.lastMemoryStatusSource == source && s.lastMemoryStatusFrame == frame) return;
    s.lastMemoryStatusSource = source;
    s.lastMemoryStatusFrame = frame;
    EventContextProperties payload = MemoryPayload();
    payload.Set(KeySource, source);
    Send(MemoryStatusEvent, payload);
}

// Each notification takes a new time stamp and a new footprint, so the window and the recovery
// limit start over even if the flag was already up.
void LowMemorySessionTracker::Internal::OnLowMemory() {
    TrackerState& s = S();
    if (!s.enabled) return;
    s.lowMemory = true;
    s.lowMemoryTs = NowUnixMs();
    UpdateUsedMemory();
    s.footprintMbyte = s.lastUsedMbyte;
    s.baselinePending = s.footprintMbyte < 1;
    // The payload measures memory again, so a footprint still pending may already be filled in by
    // this call.
    Send(LowMemoryWarningEvent, MemoryPayload());
}

void LowMemorySessionTracker::Internal::Reset() {
    // Must come before the state is replaced, since Stop needs the started flag and the routine's
    // handle to unsubscribe and kill the routine.
    Stop();
    S() = TrackerState{};
}

bool LowMemorySessionTracker::Internal::IsLowMemory() {
    return S().lowMemory;
}
int64_t LowMemorySessionTracker::Internal::LowMemoryTimestamp() {
    return S().lowMemoryTs;
}
float LowMemorySessionTracker::Internal::AppliedInterval() {
    return S().interval;
}
float LowMemorySessionTracker::Internal::AppliedRatio() {
    return S().ratio;
}
int64_t LowMemorySessionTracker::Internal::AppliedWindowMs() {
    return S().windowMs;
}

}  // namespace Zantry::Moxel::Internal::Analytics
