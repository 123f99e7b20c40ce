#pragma once

#include <chrono>
#include <functional>

namespace Zantry::Moxel::Internal::Ads {

// The stopwatch of one ad load, on the device's wall clock. A clock set back during a load
// gives a zero time, never a negative one.
class AdTimer {
public:
    using Clock = std::chrono::system_clock;
    using Now = std::function<Clock::time_point()>;

    explicit AdTimer(Now now = nullptr);

    void Start();
    void Stop();
    // Stop, then Start.
    void Restart();
    Clock::duration GetTime() const;
    double TotalMilliseconds() const;
    double TotalSeconds() const;

private:
    Now now_;
    Clock::time_point _startLoadingTime;
    Clock::duration _loadingTime{};
};

}  // namespace Zantry::Moxel::Internal::Ads
