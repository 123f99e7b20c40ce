#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// The current analytics session: its id, its length in seconds (counted on the session
// timer's thread) and its number. Every member is safe from any thread.
class SessionInfo {
public:
    SessionInfo() = default;
    SessionInfo(const SessionInfo&) = delete;
    SessionInfo& operator=(const SessionInfo&) = delete;

    std::string id() const;
    int32_t length() const { return length_.load(std::memory_order_relaxed); }
    int32_t count() const { return count_.load(std::memory_order_relaxed); }

    // A new id, length 0, count -1.
    void Reset();
    void SetCount(int32_t count) { count_.store(count, std::memory_order_relaxed); }
    // One tick of the session timer.
    void AddSecond() { length_.fetch_add(1, std::memory_order_relaxed); }

    // "SessionInfo: id={0}, length={1}, count={2}"
    std::string ToString() const;

private:
    mutable std::mutex mutex_;
    std::string id_;
    std::atomic<int32_t> length_{0};
    std::atomic<int32_t> count_{-1};
};

}  // namespace Zantry::Moxel::Internal::Analytics
