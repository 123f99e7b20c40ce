/*
 * Guards the id text with a mutex and keeps the two numbers in atomics, so each value is read and
 * written on its own.
 */
#include "sdk/analytics/hub/SessionInfo.h"

#include "engine/storage/Guid.h"

namespace Zantry::Moxel::Internal::Analytics {

std::string SessionInfo::id() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return id_;
}

void SessionInfo::Reset() {
    // Generated before locking, so readers of the id wait only for the move.
    std::string fresh = Engine::Guid::NewGuid().ToString();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        id_ = std::move(fresh);
    }
    length_.store(0, std::memory_order_relaxed);
    count_.store(-1, std::memory_order_relaxed);
}

std::string SessionInfo::ToString() const {
    return "SessionInfo: id=" + id() + ", length=" + std::to_string(length()) +
           ", count=" + std::to_string(count());
}

}  // namespace Zantry::Moxel::Internal::Analytics
