#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sys/CancellationToken.h"

namespace Engine::detail {

// Shared by a source and its tokens.
class CancellationState {
public:
    ~CancellationState();

    bool IsCancellationRequested() const { return cancelled_.load(std::memory_order_acquire); }
    // Returns 0 when the callback already ran because the state was cancelled.
    uint64_t Register(std::function<void()> callback);
    void Unregister(uint64_t id);
    void Cancel();

    // Owned by the source side.
    std::mutex ownerMutex;
    std::vector<CancellationRegistration> links;
    uint64_t timerId = 0;
    bool disposed = false;

private:
    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::atomic<bool> cancelled_{false};
    std::map<uint64_t, std::function<void()>> callbacks_;
    uint64_t nextId_ = 1;
    uint64_t running_ = 0;
    std::thread::id runningThread_;
};

}  // namespace Engine::detail
