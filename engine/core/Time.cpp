#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {
struct State {
    std::shared_ptr<IClock> clock = std::make_shared<RealClock>();
    double origin = 0;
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
    return S().clock->Now() - S().origin;
}

void Time::SetTimeScale(float scale) {
    if (scale < 0) throw ArgumentException("Time scale can't be negative");
    S().timeScale = scale;
}
void Time::SetFixedDeltaTime(float seconds) {
    S().fixedDeltaTime = std::max(seconds, 0.0001f);
}
void Time::SetMaximumDeltaTime(float seconds) {
    S().maximumDeltaTime = std::max(seconds, S().fixedDeltaTime);
}

void Time::Reset(std::shared_ptr<IClock> clock) {
    State fresh;
    fresh.clock = clock ? std::move(clock) : std::make_shared<RealClock>();
    fresh.origin = fresh.clock->Now();
    fresh.lastFrame = fresh.origin;
    S() = fresh;
}

IClock& Time::clock() {
    return *S().clock;
}

float Time::Internal::BeginFrame() {
    State& s = S();
    double now = s.clock->Now();
    double raw = now - s.lastFrame;
    s.lastFrame = now;
    if (raw < 0) raw = 0;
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
    S().inFixed = false;
}

}  // namespace Engine
