#pragma once

#include <chrono>
#include <climits>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"

namespace Engine {

// A counting semaphore that can be awaited. Waiters are served in arrival order; their
// tasks continue on the pool (or as each awaiter asked), never inside Release.
class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int initialCount, int maxCount = INT_MAX);
    ~AsyncSemaphore();
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    int CurrentCount() const;
    // Completes once a slot is taken; cancelled (without taking one) when the token fires.
    Task<void> WaitAsync(CancellationToken token = {});
    // Blocks; a negative time-out waits for ever. True when a slot was taken.
    bool Wait(std::chrono::milliseconds timeout = std::chrono::milliseconds(-1));
    // Returns the count before the release. Going above the maximum throws
    // InvalidOperationException and changes nothing.
    int Release(int releaseCount = 1);

private:
    struct Waiter;
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace Engine
