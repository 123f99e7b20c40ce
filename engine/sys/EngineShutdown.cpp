#include "engine/sys/EngineShutdown.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct ShutdownState {
    std::mutex mutex;
    std::once_flag once;
    std::vector<std::function<void()>> steps;
};

// Never destroyed: services reach it from their own static destructors.
ShutdownState& State() {
    static ShutdownState* state = new ShutdownState;
    return *state;
}

constinit std::atomic<bool> started{false};

void RunAtExit() {
    EngineShutdown::Run();
}

}  // namespace

void EngineShutdown::Register(std::function<void()> step) {
    ShutdownState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!started.load(std::memory_order_acquire)) {
            s.steps.push_back(std::move(step));
            // Registered after the service's construction completed, so at exit this runs
            // before that service's static destructor.
            std::atexit(&RunAtExit);
            return;
        }
    }
    step();
}

void EngineShutdown::Run() {
    ShutdownState& s = State();
    std::call_once(s.once, [&s] {
        std::vector<std::function<void()>> steps;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            started.store(true, std::memory_order_release);
            steps.swap(s.steps);
        }
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) (*it)();
    });
}

bool EngineShutdown::HasStarted() {
    return started.load(std::memory_order_acquire);
}

}  // namespace Engine
