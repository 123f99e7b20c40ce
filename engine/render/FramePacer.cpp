/*
 * Spaces frames by keeping one deadline on a steady clock: a wait sleeps until it, then moves it
 * on by one frame time, so small sleep errors don't add up.
 */
#include "engine/render/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/render/Render.h"

namespace Engine {

namespace {
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

double FramePacer::TargetFrameTime() {
    if (QualitySettings::vSyncCount > 0 && Render::isWindowed()) return 0;
    const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    return 1.0 / fps;
}

double FramePacer::Wait() {
    const double frame = TargetFrameTime();
    const double now = Now();
    if (frame <= 0) {
        // Keeps the schedule at the present while the display paces the loop, so a later switch to
        // sleeping doesn't start from a stale slot.
        next_ = now;
        return 0;
    }
    if (next_ < 0) next_ = now;
    double slept = 0;
    if (now < next_) {
        slept = next_ - now;
        std::this_thread::sleep_for(std::chrono::duration<double>(slept));
    }
    // A late frame starts a new schedule instead of racing to catch up.
    next_ = std::max(next_ + frame, Now());
    return slept;
}

}  // namespace Engine
