/*
 * Measures one span as end minus start minus the pauses summed in between, and the first end set
 * freezes the result.
 */
#include "sdk/analytics/performance/LoadingTimer.h"

#include <utility>

namespace Zantry::Moxel::Internal::Analytics {

LoadingTimer::LoadingTimer(Clock clock) : clock_(std::move(clock)) {
    start_ = clock_();
}

LoadingTimer::LoadingTimer(Clock clock, int64_t startUnixMs)
    : clock_(std::move(clock)), start_(startUnixMs) {}

void LoadingTimer::Pause() {
    if (IsStopped() || startPause_) return;
    startPause_ = clock_();
}

void LoadingTimer::Unpause() {
    if (IsStopped() || !startPause_) return;
    pauseInMilliseconds_ += clock_() - *startPause_;
    startPause_.reset();
}

void LoadingTimer::SetEnd(int64_t endUnixMs) {
    if (IsStopped()) return;
    // A pause still open closes at the given end: started at 0, paused at 700 and stopped at 5700
    // gives 5700 - 0 - 5000 = 700.
    if (startPause_) {
        pauseInMilliseconds_ += endUnixMs - *startPause_;
        startPause_.reset();
    }
    end_ = endUnixMs;
}

int64_t LoadingTimer::Stop() {
    SetEnd(clock_());
    return GetDuration();
}

int64_t LoadingTimer::GetDuration() const {
    if (!end_) return -1;
    return *end_ - start_ - pauseInMilliseconds_;
}

}  // namespace Zantry::Moxel::Internal::Analytics
