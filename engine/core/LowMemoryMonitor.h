#pragma once

#include <chrono>
#include <cstdint>
#include <istream>
#include <string>

namespace Engine {

// Watches the memory the system still has available (MemAvailable of /proc/meminfo) on a
// thread of its own and raises Application::lowMemory() on the main thread, at the start of
// the next frame, when it falls below the threshold; it is raised again only after the
// figure went back above it. The player runs it from boot to shutdown.
class LowMemoryMonitor {
public:
    struct Settings {
        std::string meminfoPath = "/proc/meminfo";
        // Below this many bytes available; 0: a sixteenth of MemTotal, the order of the
        // platform's own low-memory threshold on phones.
        int64_t thresholdBytes = 0;
        std::chrono::milliseconds interval{2000};
    };

    // Starts (or restarts with new settings) the watch and its main-thread delivery.
    static void Start(const Settings& settings);
    static void Start() { Start(Settings{}); }
    static void Stop();
    static bool IsRunning();
    // Raises the notification at the next frame as if memory ran low; from any thread.
    static void Simulate();

    // MemTotal and MemAvailable in bytes; false when either is missing.
    static bool ParseMeminfo(std::istream& text, int64_t& totalBytes, int64_t& availableBytes);
};

}  // namespace Engine
