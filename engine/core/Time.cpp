/*
 * Keeps game time, which BeginFrame advances from an exchangeable clock, and switches deltaTime
 * and time to fixed-step values between EnterFixedStep and LeaveFixedStep. The frame figures have
 * no lock and belong to the frame loop's thread, while the clock and its origin sit behind a mutex
 * so that real time can be read from other threads. Reset replaces both.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {
// The clock with the reading it was installed at. Replaced whole, never changed, so a
// reader on another thread sees one pair and keeps its clock alive while it reads.
struct ClockBase {
    std::shared_ptr<IClock> clock;
    double origin = 0;
};
std::shared_ptr<const ClockBase> MakeBase(std::shared_ptr<IClock> clock) {
    auto base = std::make_shared<ClockBase>();
    // A null clock selects the real one. The origin is read straight after, so real time counts
    // from 0 at installation.
    base->clock = clock ? std::move(clock) : std::make_shared<RealClock>();
    base->origin = base->clock->Now();
    return base;
}
// Swapped and copied under a lock held only for the pointer copy: the clock is read
// outside it, and the copy keeps it alive while it is.
struct ClockSlot {
    std::mutex mutex;
    std::shared_ptr<const ClockBase> base = MakeBase(nullptr);
};
ClockSlot& Slot() {
    static ClockSlot slot;
    return slot;
}
std::shared_ptr<const ClockBase> CurrentBase() {
    ClockSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    return slot.base;
}

// lastFrame is a raw clock reading; the other times are sums. time adds clamped, scaled steps and
// unscaledTime adds raw ones, both as doubles so that small steps aren't lost as the sums grow.
struct State {
    double lastFrame = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333333f;
    float fixedTime = 0;
    int frameCount = 0;
    bool inFixed = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

float Time::deltaTime() {
    return S().inFixed ? S().fixedDeltaTime : S().deltaTime;
}
float Time::unscaledDeltaTime() {
    return S().unscaledDeltaTime;
}
float Time::time() {
    return S().inFixed ? S().fixedTime : static_cast<float>(S().time);
}
float Time::unscaledTime() {
    return static_cast<float>(S().unscaledTime);
}
double Time::timeAsDouble() {
    return S().time;
}
double Time::unscaledTimeAsDouble() {
    return S().unscaledTime;
}
float Time::fixedTime() {
    return S().fixedTime;
}
float Time::fixedDeltaTime() {
    return S().fixedDeltaTime;
}
float Time::fixedUnscaledDeltaTime() {
    // At half speed a step of 0.02 lasts 0.04 real seconds. A scale of 0 can't be divided by, so
    // the plain step is returned.
    return S().timeScale > 0 ? S().fixedDeltaTime / S().timeScale : S().fixedDeltaTime;
}
float Time::maximumDeltaTime() {
    return S().maximumDeltaTime;
}
float Time::timeScale() {
    return S().timeScale;
}
int Time::frameCount() {
    return S().frameCount;
}
bool Time::inFixedTimeStep() {
    return S().inFixed;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}
double Time::realtimeSinceStartupAsDouble() {
    const auto base = CurrentBase();
    return base->clock->Now() - base->origin;
}

void Time::SetTimeScale(float scale) {
    // Zero is allowed: scaled time then stands still while unscaled time runs on.
    if (scale < 0) throw ArgumentException("Time scale can't be negative");
    S().timeScale = scale;
}
void Time::SetFixedDeltaTime(float seconds) {
    S().fixedDeltaTime = std::max(seconds, 0.0001f);
}
void Time::SetMaximumDeltaTime(float seconds) {
    // Raised to the current fixed step if smaller: with a step of 0.02, asking for 0.01 gives
    // 0.02.
    S().maximumDeltaTime = std::max(seconds, S().fixedDeltaTime);
}

void Time::Reset(std::shared_ptr<IClock> clock) {
    auto base = MakeBase(std::move(clock));
    State fresh;
    // Starting at the origin makes the first BeginFrame measure only the time since this reset,
    // whatever the clock reads.
    fresh.lastFrame = base->origin;
    S() = fresh;
    // Declared outside the locked block, so if this was the old clock's last owner, the clock is
    // destroyed after the mutex is released.
    std::shared_ptr<const ClockBase> retired;
    {
        ClockSlot& slot = Slot();
        std::lock_guard<std::mutex> lock(slot.mutex);
        retired = std::exchange(slot.base, std::move(base));
    }
}

std::shared_ptr<IClock> Time::clock() {
    return CurrentBase()->clock;
}

float Time::Internal::BeginFrame() {
    State& s = S();
    double now = CurrentBase()->clock->Now();
    double raw = now - s.lastFrame;
    s.lastFrame = now;
    // A clock that steps back counts as no time passed. lastFrame has already moved, so the next
    // frame measures from the new reading.
    if (raw < 0) raw = 0;
    // With a frame of 0.5 seconds, the default limit and a scale of 2, unscaledDeltaTime is 0.5
    // but deltaTime is 0.3333 times 2, about 0.667.
    double clamped = std::min(raw, static_cast<double>(s.maximumDeltaTime));
    s.unscaledDeltaTime = static_cast<float>(raw);
    s.unscaledTime += raw;
    s.deltaTime = static_cast<float>(clamped * s.timeScale);
    s.time += clamped * s.timeScale;
    ++s.frameCount;
    return s.deltaTime;
}

void Time::Internal::EnterFixedStep(float fixedTime) {
    S().inFixed = true;
    S().fixedTime = fixedTime;
}
void Time::Internal::LeaveFixedStep() {
    // Only the switch goes back; fixedTime keeps the last step's value.
    S().inFixed = false;
}

}  // namespace Engine
