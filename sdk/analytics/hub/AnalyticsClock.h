#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/storage/DateTime.h"

namespace Zantry::Moxel::Internal::Analytics {

// The clocks analytics reads: the wall clock (UTC), the device's local calendar, and a
// monotonic clock for durations, which a change of the wall clock or of daylight saving
// time does not move.
class IAnalyticsClock {
public:
    virtual ~IAnalyticsClock() = default;
    virtual Engine::DateTime UtcNow() const = 0;
    // The local date-time of a UTC instant.
    virtual Engine::DateTime ToLocal(Engine::DateTime utc) const = 0;
    virtual std::chrono::nanoseconds Monotonic() const = 0;
};

// The process-wide analytics clock: the system's, or one a test installs. Safe from any
// thread.
class AnalyticsClock {
public:
    static Engine::DateTime UtcNow();
    static Engine::DateTime LocalNow();
    static Engine::DateTime ToLocal(Engine::DateTime utc);
    static std::chrono::nanoseconds Monotonic();
    // Unix seconds and milliseconds of UtcNow. The seconds are the stored 32-bit form.
    static int32_t NowAsTimeStamp();
    static int64_t NowUnixMilliseconds();

    // Null goes back to the system clock.
    static void Set(std::shared_ptr<IAnalyticsClock> clock);

private:
    static std::shared_ptr<IAnalyticsClock> Current();
};

}  // namespace Zantry::Moxel::Internal::Analytics
