/*
 * Gives analytics its time through one replaceable clock kept in a mutex-guarded slot. Each static
 * call takes a shared pointer to the current clock under the lock and reads it after unlocking, so
 * a concurrent Set cannot destroy a clock in use.
 */
#include "sdk/analytics/hub/AnalyticsClock.h"

#include <mutex>

namespace Zantry::Moxel::Internal::Analytics {

namespace {
class SystemAnalyticsClock final : public IAnalyticsClock {
public:
    Engine::DateTime UtcNow() const override { return Engine::DateTime::UtcNow(); }
    Engine::DateTime ToLocal(Engine::DateTime utc) const override {
        // Marks the value as UTC first, so the conversion does not depend on the kind the caller
        // passed.
        return Engine::DateTime::SpecifyKind(utc, Engine::DateTimeKind::Utc).ToLocalTime();
    }
    std::chrono::nanoseconds Monotonic() const override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

struct ClockSlot {
    std::mutex mutex;
    std::shared_ptr<IAnalyticsClock> clock = std::make_shared<SystemAnalyticsClock>();
};
ClockSlot& Slot() {
    static ClockSlot slot;
    return slot;
}
}  // namespace

std::shared_ptr<IAnalyticsClock> AnalyticsClock::Current() {
    auto& s = Slot();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.clock;
}

void AnalyticsClock::Set(std::shared_ptr<IAnalyticsClock> clock) {
    auto& s = Slot();
    // Declared before the lock so that it is destroyed after unlocking: a replaced clock whose
    // destructor calls back into AnalyticsClock then cannot deadlock.
    std::shared_ptr<IAnalyticsClock> replaced;
    std::lock_guard<std::mutex> lock(s.mutex);
    replaced = std::move(s.clock);
    s.clock = clock ? std::move(clock) : std::make_shared<SystemAnalyticsClock>();
}

Engine::DateTime AnalyticsClock::UtcNow() {
    return Current()->UtcNow();
}
Engine::DateTime AnalyticsClock::LocalNow() {
    // One clock serves both calls, even if Set runs between them.
    const auto c = Current();
    return c->ToLocal(c->UtcNow());
}
Engine::DateTime AnalyticsClock::ToLocal(Engine::DateTime utc) {
    return Current()->ToLocal(utc);
}
std::chrono::nanoseconds AnalyticsClock::Monotonic() {
    return Current()->Monotonic();
}
int32_t AnalyticsClock::NowAsTimeStamp() {
    return static_cast<int32_t>(UtcNow().ToUnixTimeSeconds());
}
int64_t AnalyticsClock::NowUnixMilliseconds() {
    return UtcNow().ToUnixTimeMilliseconds();
}

}  // namespace Zantry::Moxel::Internal::Analytics
