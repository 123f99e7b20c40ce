/*
 * Measures the span between two readings of one clock function; the getters report the span stored
 * by the last stop, and zero before the first, never a running time.
 */
#include "sdk/ads/contract/AdTimer.h"

namespace Zantry::Moxel::Internal::Ads {

AdTimer::AdTimer(Now now) : now_(now ? std::move(now) : [] { return Clock::now(); }) {}

void AdTimer::Start() {
    _startLoadingTime = now_();
}

void AdTimer::Stop() {
    _loadingTime = now_() - _startLoadingTime;
}

// Stop must come first: it stores the span just ended before Start overwrites the starting point.
void AdTimer::Restart() {
    Stop();
    Start();
}

AdTimer::Clock::duration AdTimer::GetTime() const {
    return _loadingTime < Clock::duration::zero() ? Clock::duration::zero() : _loadingTime;
}

double AdTimer::TotalMilliseconds() const {
    return std::chrono::duration<double, std::milli>(GetTime()).count();
}

double AdTimer::TotalSeconds() const {
    return std::chrono::duration<double>(GetTime()).count();
}

}  // namespace Zantry::Moxel::Internal::Ads
