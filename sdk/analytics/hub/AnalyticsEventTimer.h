#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Zantry::Moxel::Internal::Analytics {

// How long something lasted, less the time it was paused. It reads the monotonic analytics
// clock, so moving the wall clock or a daylight-saving change never stretches, shrinks or
// negates a game's or an ad's duration. Main thread only.
class AnalyticsEventTimer {
public:
    enum class TimerStatus : int32_t { Started = 0, Stopped = 1, Paused = 2 };

    // Starting while running restarts the measure.
    void Start();
    // Only while started.
    void Pause();
    // Only while paused.
    void Resume();
    // Accepted in any status; a stop while paused counts the open pause as played time.
    void Stop();

    // The last stop's duration, never negative.
    std::chrono::nanoseconds GetDurationTimeSpan() const;
    // Whole milliseconds of GetDurationTimeSpan, truncated.
    int32_t GetDuration() const;
    std::optional<TimerStatus> Status() const { return timerStatus_; }

private:
    std::optional<std::chrono::nanoseconds> startTime_;
    std::optional<std::chrono::nanoseconds> pauseTime_;
    std::chrono::nanoseconds pauseDuration_{0};
    std::chrono::nanoseconds duration_{0};
    std::optional<TimerStatus> timerStatus_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
