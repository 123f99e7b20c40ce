/*
 * Update gathers frames and unscaled time, and Refresh turns them into text once RefreshInterval
 * has passed. Start caches the device model and fills the text at once, so it reads "FPS 0" until
 * the first window ends.
 */
#include "vendor/performance-overlay/PerformanceOverlay.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"

namespace Vendor::PerformanceOverlay {

int64_t PerformanceOverlay::ResidentBytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        // A prefix test: "VmRSS: 2048 kB" yields 2048 * 1024 = 2097152 bytes.
        if (line.rfind("VmRSS:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        int64_t kilobytes = 0;
        if (fields >> kilobytes) return kilobytes * 1024;
        return 0;
    }
    return 0;
}

std::string PerformanceOverlay::Format(float framesPerSecond, int64_t residentBytes,
                                       const std::string& deviceModel) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "FPS %.0f\nMEM %.1f MB\n", framesPerSecond,
                  static_cast<double>(residentBytes) / (1024.0 * 1024.0));
    return buffer + deviceModel;
}

void PerformanceOverlay::Start() {
    model_ = Engine::SystemInfo::deviceModel();
    Refresh(0);
}

void PerformanceOverlay::Update() {
    ++frames_;
    elapsed_ += Engine::Time::unscaledDeltaTime();
    if (elapsed_ < RefreshInterval) return;
    // Divides by the time really gathered, which may overshoot the interval: 30 frames in 0.6 s
    // give 50.
    Refresh(static_cast<float>(frames_) / elapsed_);
    frames_ = 0;
    elapsed_ = 0;
}

void PerformanceOverlay::Refresh(float fps) {
    text_ = Format(fps, ResidentBytes(), model_);
    if (text) text->text = text_;
}

}  // namespace Vendor::PerformanceOverlay
