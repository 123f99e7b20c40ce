/*
 * Samples the system's memory figures on a background thread and passes a drop below the threshold
 * to the main thread. Watch sets the pending flag on the change from enough to low; Deliver, run
 * as a player loop system, takes the flag and notifies the application. Start and Stop add and
 * remove the thread and that system together.
 */
#include "engine/core/LowMemoryMonitor.h"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"

namespace Engine {

namespace {
constexpr const char* kSystemName = "Engine.LowMemory";

struct MonitorState {
    std::mutex mutex;
    std::condition_variable wake;
    std::thread thread;
    bool stopping = false;
    bool running = false;
    std::atomic<bool> pending{false};
};
MonitorState& M() {
    static MonitorState* state = new MonitorState();  // outlives static destruction
    return *state;
}

// One look at the file: whether memory is low now. A file that cannot be read says nothing.
bool LooksLow(const LowMemoryMonitor::Settings& settings, bool& known) {
    std::ifstream in(settings.meminfoPath);
    int64_t total = 0;
    int64_t available = 0;
    known = in && LowMemoryMonitor::ParseMeminfo(in, total, available);
    if (!known) return false;
    const int64_t threshold = settings.thresholdBytes > 0 ? settings.thresholdBytes : total / 16;
    return available < threshold;
}

void Watch(LowMemoryMonitor::Settings settings) {
    MonitorState& m = M();
    bool wasLow = false;
    std::unique_lock<std::mutex> lock(m.mutex);
    while (!m.stopping) {
        // Unlocked during the read, so that IsRunning does not have to wait for the file.
        lock.unlock();
        bool known = false;
        const bool low = LooksLow(settings, known);
        if (known) {
            // Only the change to low sets the flag; an unreadable sample leaves wasLow alone, so
            // it cannot cause a second notification.
            if (low && !wasLow) m.pending = true;
            wasLow = low;
        }
        lock.lock();
        // The predicate is tested before waiting too, so a stop requested during the read ends the
        // loop without a full interval's delay.
        m.wake.wait_for(lock, settings.interval, [&m] { return m.stopping; });
    }
}

void Deliver() {
    // Reads and clears in one step, so a request arriving meanwhile is not lost; several before
    // one frame become one notification.
    if (M().pending.exchange(false)) Application::NotifyLowMemory();
}
}  // namespace

bool LowMemoryMonitor::ParseMeminfo(std::istream& text, int64_t& totalBytes,
                                    int64_t& availableBytes) {
    bool haveTotal = false;
    bool haveAvailable = false;
    std::string line;
    while (!(haveTotal && haveAvailable) && std::getline(text, line)) {
        std::istringstream fields(line);
        std::string key;
        long long kb = -1;
        if (!(fields >> key >> kb) || kb < 0) continue;
        if (key == "MemTotal:") {
            totalBytes = kb * 1024;
            haveTotal = true;
        } else if (key == "MemAvailable:") {
            availableBytes = kb * 1024;
            haveAvailable = true;
        }
    }
    return haveTotal && haveAvailable;
}

void LowMemoryMonitor::Start(const Settings& settings) {
    // Assigning to a thread that is still joinable would terminate the process, so an earlier one
    // is joined first.
    Stop();
    MonitorState& m = M();
    {
        std::lock_guard<std::mutex> lock(m.mutex);
        m.stopping = false;
        m.running = true;
    }
    PlayerLoop::AddSystem(LoopPhase::Initialization, kSystemName, Deliver);
    m.thread = std::thread(Watch, settings);
}

void LowMemoryMonitor::Stop() {
    MonitorState& m = M();
    {
        std::lock_guard<std::mutex> lock(m.mutex);
        if (!m.running) return;
        m.stopping = true;
        m.running = false;
    }
    m.wake.notify_all();
    // Joined outside the lock, which the thread needs in order to finish, and before pending is
    // cleared; otherwise its last reading could set the flag again.
    if (m.thread.joinable()) m.thread.join();
    PlayerLoop::RemoveSystem(kSystemName);
    m.pending = false;
}

bool LowMemoryMonitor::IsRunning() {
    std::lock_guard<std::mutex> lock(M().mutex);
    return M().running;
}

void LowMemoryMonitor::Simulate() {
    M().pending = true;
}

}  // namespace Engine
