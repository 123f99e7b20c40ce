#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/sys/AsyncSemaphore.h"
#include "engine/sys/Task.h"

namespace Zantry::Moxel::Core::Threading {

// One asynchronous lock per key. A key's entry lives while someone holds or waits for it.
class AsyncKeyedLock {
public:
    // Holds one key until disposed. Copies share the hold; Dispose releases it once. A task
    // keeps its own copy of the result, so the hold is released by Dispose, never by a
    // destructor.
    class Releaser {
    public:
        Releaser() = default;
        void Dispose() const {
            if (hold_ && !hold_->released.exchange(true)) hold_->manager->Unlock(hold_->key);
        }

    private:
        friend class AsyncKeyedLock;
        struct Hold {
            Hold(AsyncKeyedLock* m, std::string k) : manager(m), key(std::move(k)) {}
            AsyncKeyedLock* manager;
            std::string key;
            std::atomic<bool> released{false};
        };
        Releaser(AsyncKeyedLock* manager, std::string key)
            : hold_(std::make_shared<Hold>(manager, std::move(key))) {}
        std::shared_ptr<Hold> hold_;
    };

    // The key is taken by value: the coroutine keeps it across its wait.
    ::Engine::Task<Releaser> LockAsync(std::string key);

    // Entries now held or awaited.
    size_t EntryCount() const;

private:
    struct LockEntry {
        ::Engine::AsyncSemaphore semaphore{1, 1};
        int refCount = 0;
    };
    void Unlock(const std::string& key);

    mutable std::mutex guard_;
    std::map<std::string, std::shared_ptr<LockEntry>> locks_;
};

}  // namespace Zantry::Moxel::Core::Threading
