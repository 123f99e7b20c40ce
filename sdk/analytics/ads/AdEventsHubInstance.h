#pragma once

#include <memory>
#include <mutex>

namespace Zantry::Moxel::Internal::Analytics {

// The cached instance of one ad event hub. Paid impressions may reach Instance() from a
// mediation callback thread, so the cache itself is locked; the hub's events are not.
template <class Hub>
class AdEventsHubInstance {
public:
    static std::shared_ptr<Hub> Get() {
        std::lock_guard<std::mutex> lock(Mutex());
        std::shared_ptr<Hub>& cached = Cached();
        if (!cached) cached = std::make_shared<Hub>();
        return cached;
    }

    // Forgets the cached instance when it is the given hub.
    static void Forget(const Hub* hub) {
        std::lock_guard<std::mutex> lock(Mutex());
        std::shared_ptr<Hub>& cached = Cached();
        if (cached.get() == hub) cached.reset();
    }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::shared_ptr<Hub>& Cached() {
        static std::shared_ptr<Hub> cached;
        return cached;
    }
};

}  // namespace Zantry::Moxel::Internal::Analytics
