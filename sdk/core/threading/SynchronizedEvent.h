#pragma once

#include <mutex>
#include <utility>

#include "engine/core/Event.h"

namespace Zantry::Moxel::Core::Threading {

// A multicast event whose subscriber list may change on any thread. The owner raises a
// snapshot outside the lock, so a handler may subscribe or unsubscribe while it runs.
template <class... Args>
class SynchronizedEvent {
public:
    using Handler = ::Engine::Delegate<void(Args...)>;

    void Add(Handler handler) {
        std::lock_guard<std::mutex> lock(mutex_);
        event_.Add(std::move(handler));
    }
    bool Remove(const Handler& handler) {
        std::lock_guard<std::mutex> lock(mutex_);
        return event_.Remove(handler);
    }
    size_t Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return event_.Count();
    }
    // The subscribers as they are now.
    ::Engine::Event<Args...> Snapshot() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return event_;
    }

private:
    mutable std::mutex mutex_;
    ::Engine::Event<Args...> event_;
};

}  // namespace Zantry::Moxel::Core::Threading
