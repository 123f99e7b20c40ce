#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace Engine {

// A periodic timer whose ticks run on the shared pool. Ticks may overlap when a callback
// outlasts the period. A due time or period of Infinite stops the first tick or the
// repetition; a period of 0 ticks once.
class Timer {
public:
    static constexpr std::chrono::milliseconds Infinite{-1};

    Timer(std::function<void()> callback, std::chrono::milliseconds dueTime,
          std::chrono::milliseconds period);
    // Disposes.
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // False once disposed.
    bool Change(std::chrono::milliseconds dueTime, std::chrono::milliseconds period);
    // No tick starts after Dispose; the ones running are waited for, except when Dispose is
    // called from inside a tick.
    void Dispose();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Engine
