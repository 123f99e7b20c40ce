#pragma once

#include <chrono>
#include <mutex>

#include "engine/storage/DateTime.h"
#include "sdk/analytics/hub/AnalyticsClock.h"

namespace Zantry::Moxel::Internal::Analytics::Testing {

// A clock tests move by hand: the wall clock (UTC) with a local offset, and a monotonic
// clock that only Advance moves.
class FakeAnalyticsClock final : public IAnalyticsClock {
public:
    explicit FakeAnalyticsClock(Engine::DateTime utc = Engine::DateTime(2024, 3, 14, 9, 30, 0, 0,
                                                                        Engine::DateTimeKind::Utc),
                                Engine::TimeSpan localOffset = Engine::TimeSpan())
        : utc_(utc), offset_(localOffset) {}

    Engine::DateTime UtcNow() const override {
        std::lock_guard<std::mutex> lock(mutex_);
        return Engine::DateTime::SpecifyKind(utc_, Engine::DateTimeKind::Utc);
    }
    Engine::DateTime ToLocal(Engine::DateTime utc) const override {
        std::lock_guard<std::mutex> lock(mutex_);
        return Engine::DateTime(utc.Ticks() + offset_.Ticks(), Engine::DateTimeKind::Local);
    }
    std::chrono::nanoseconds Monotonic() const override {
        std::lock_guard<std::mutex> lock(mutex_);
        return monotonic_;
    }

    // Time passes: both clocks move.
    void Advance(double seconds) {
        std::lock_guard<std::mutex> lock(mutex_);
        utc_ = utc_.AddSeconds(seconds);
        monotonic_ += std::chrono::nanoseconds(static_cast<int64_t>(seconds * 1e9));
    }
    // The wall clock is set (by the user or the network): only it moves.
    void SetWallClock(Engine::DateTime utc) {
        std::lock_guard<std::mutex> lock(mutex_);
        utc_ = utc;
    }
    void SetLocalOffset(Engine::TimeSpan offset) {
        std::lock_guard<std::mutex> lock(mutex_);
        offset_ = offset;
    }

private:
    mutable std::mutex mutex_;
    Engine::DateTime utc_;
    Engine::TimeSpan offset_;
    std::chrono::nanoseconds monotonic_{1'000'000'000};
};

}  // namespace Zantry::Moxel::Internal::Analytics::Testing
