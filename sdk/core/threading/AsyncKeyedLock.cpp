/*
 * Gives each key a one-slot semaphore in a shared map, where LockAsync counts itself in before
 * waiting and Unlock counts out after releasing.
 */
#include "sdk/core/threading/AsyncKeyedLock.h"

namespace Zantry::Moxel::Core::Threading {

::Engine::Task<AsyncKeyedLock::Releaser> AsyncKeyedLock::LockAsync(std::string key) {
    std::shared_ptr<LockEntry> entry;
    {
        std::lock_guard<std::mutex> lock(guard_);
        auto& slot = locks_[key];
        if (!slot) slot = std::make_shared<LockEntry>();
        // Counted before the wait: with a holder and a waiter, the first Unlock goes from 2 to 1
        // and keeps the entry.
        ++slot->refCount;
        entry = slot;
    }
    // Awaited outside the guard.
    co_await entry->semaphore.WaitAsync();
    co_return Releaser(this, key);
}

void AsyncKeyedLock::Unlock(const std::string& key) {
    std::lock_guard<std::mutex> lock(guard_);
    auto it = locks_.find(key);
    if (it == locks_.end()) return;
    it->second->semaphore.Release();
    if (it->second->refCount-- == 1) locks_.erase(it);
}

size_t AsyncKeyedLock::EntryCount() const {
    std::lock_guard<std::mutex> lock(guard_);
    return locks_.size();
}

}  // namespace Zantry::Moxel::Core::Threading
