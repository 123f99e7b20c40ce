/*
 * Measures the time from Start to Stop less the pauses closed in between. Pause notes a time,
 * Resume adds the gap since then to a running total, and Stop works out the result, which the
 * getters return until the next Start or Stop.
 */
#include "sdk/analytics/hub/AnalyticsEventTimer.h"

#include <limits>

#include "sdk/analytics/hub/AnalyticsClock.h"

namespace Zantry::Moxel::Internal::Analytics {

void AnalyticsEventTimer::Start() {
    timerStatus_ = TimerStatus::Started;
    startTime_ = AnalyticsClock::Monotonic();
    pauseTime_.reset();
    pauseDuration_ = std::chrono::nanoseconds{0};
    duration_ = std::chrono::nanoseconds{0};
}

void AnalyticsEventTimer::Pause() {
    if (timerStatus_ != TimerStatus::Started) return;
    timerStatus_ = TimerStatus::Paused;
    pauseTime_ = AnalyticsClock::Monotonic();
}

void AnalyticsEventTimer::Resume() {
    if (timerStatus_ != TimerStatus::Paused || !pauseTime_) return;
    timerStatus_ = TimerStatus::Started;
    const auto now = AnalyticsClock::Monotonic();
    if (now > *pauseTime_) pauseDuration_ += now - *pauseTime_;
}

void AnalyticsEventTimer::Stop() {
    timerStatus_ = TimerStatus::Stopped;
    const auto now = AnalyticsClock::Monotonic();
    // With a start at 0 s, a pause from 1 s to 6 s and a stop at 6.25 s, this gives 6.25 - 5 =
    // 1.25 s. Without a start the result is zero.
    if (startTime_ && now > *startTime_)
        duration_ = (now - *startTime_) - pauseDuration_;
    else
        duration_ = std::chrono::nanoseconds{0};
    pauseDuration_ = std::chrono::nanoseconds{0};
    startTime_.reset();
    pauseTime_.reset();
}

std::chrono::nanoseconds AnalyticsEventTimer::GetDurationTimeSpan() const {
    return duration_.count() < 0 ? std::chrono::nanoseconds{0} : duration_;
}

int32_t AnalyticsEventTimer::GetDuration() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(GetDurationTimeSpan());
    // Caps at the largest int32_t, about 24.8 days, so the cast below cannot overflow.
    if (ms.count() > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(ms.count());
}

}  // namespace Zantry::Moxel::Internal::Analytics
