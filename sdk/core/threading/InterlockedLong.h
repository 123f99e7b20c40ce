#pragma once

#include <atomic>
#include <cstdint>

namespace Zantry::Moxel::Core::Threading {

// A 64-bit value changed only by atomic operations.
class InterlockedLong {
public:
    explicit InterlockedLong(int64_t value = 0) : value_(value) {}

    // A full-fence read (a compare-exchange of 0 with 0).
    int64_t Read() {
        int64_t expected = 0;
        value_.compare_exchange_strong(expected, 0, std::memory_order_seq_cst);
        return expected;
    }
    // Returns the old value.
    int64_t Exchange(int64_t value) { return value_.exchange(value, std::memory_order_seq_cst); }

private:
    std::atomic<int64_t> value_;
};

}  // namespace Zantry::Moxel::Core::Threading
