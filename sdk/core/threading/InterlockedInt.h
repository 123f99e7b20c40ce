#pragma once

#include <atomic>
#include <cstdint>

namespace Zantry::Moxel::Core::Threading {

// A 32-bit counter changed only by atomic operations.
class InterlockedInt {
public:
    explicit InterlockedInt(int32_t value = 0) : value_(value) {}

    // A full-fence read (a compare-exchange of 0 with 0).
    int32_t Read() {
        int32_t expected = 0;
        value_.compare_exchange_strong(expected, 0, std::memory_order_seq_cst);
        return expected;
    }
    // Returns the new value.
    int32_t Increment() { return value_.fetch_add(1, std::memory_order_seq_cst) + 1; }
    // Returns the old value.
    int32_t Exchange(int32_t value) { return value_.exchange(value, std::memory_order_seq_cst); }
    // Sets `value` when the current one equals `comparand`; returns the old value.
    int32_t CompareExchange(int32_t value, int32_t comparand) {
        value_.compare_exchange_strong(comparand, value, std::memory_order_seq_cst);
        return comparand;
    }

private:
    std::atomic<int32_t> value_;
};

}  // namespace Zantry::Moxel::Core::Threading
