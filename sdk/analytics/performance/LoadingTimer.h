#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Zantry::Moxel::Internal::Analytics {

// One loading stopwatch on the wall clock, in Unix milliseconds, that leaves out the time
// it spent paused. Durations read -1 until the timer is stopped.
class LoadingTimer {
public:
    // The wall clock, Unix milliseconds.
    using Clock = std::function<int64_t()>;

    // Starts now.
    explicit LoadingTimer(Clock clock);
    LoadingTimer(Clock clock, int64_t startUnixMs);

    void Pause();
    void Unpause();
    // Ends the measure at `endUnixMs` (a pause in progress ends there too); a stopped timer
    // keeps its first end.
    void SetEnd(int64_t endUnixMs);
    int64_t Stop();
    bool IsStopped() const { return end_.has_value(); }

    int64_t GetStartTimestamp() const { return start_; }
    // 0 until stopped.
    int64_t GetEndTimestamp() const { return end_ ? *end_ : 0; }
    // end - start - paused time; -1 until stopped.
    int64_t GetDuration() const;

private:
    Clock clock_;
    int64_t start_ = 0;
    std::optional<int64_t> end_;
    std::optional<int64_t> startPause_;
    int64_t pauseInMilliseconds_ = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
