#pragma once

#include <atomic>

#include "engine/sys/AsyncSemaphore.h"
#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"

namespace Zantry::Moxel::Core::Threading {

// A one-time meeting point: each participant's wait completes once all have arrived.
// The count is never reset, so a caller after the meeting waits for ever.
class AsyncBarrier {
public:
    explicit AsyncBarrier(int participantCount)
        : participantCount_(participantCount), semaphore_(0, participantCount) {}

    ::Engine::Task<void> SignalAndWait(::Engine::CancellationToken cancellationToken = {}) {
        if (arrivedCount_.fetch_add(1, std::memory_order_acq_rel) + 1 == participantCount_)
            semaphore_.Release(participantCount_);
        return semaphore_.WaitAsync(cancellationToken);
    }

private:
    const int participantCount_;
    ::Engine::AsyncSemaphore semaphore_;
    std::atomic<int> arrivedCount_{0};
};

}  // namespace Zantry::Moxel::Core::Threading
