#pragma once

#include <atomic>

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Advanced at every forget. A request stamps it when its parameters are captured; an answer
// whose stamp is no longer current describes an account the player left. Any thread.
class AccountEpoch {
public:
    static int Current() { return Counter().load(std::memory_order_acquire); }
    static void Advance() { Counter().fetch_add(1, std::memory_order_acq_rel); }
    static bool ForgottenSince(int stamp) { return stamp != Current(); }

private:
    static std::atomic<int>& Counter() {
        static std::atomic<int> current{0};
        return current;
    }
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
