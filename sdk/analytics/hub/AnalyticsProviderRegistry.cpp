/*
 * Keeps one process-wide map from slot to factory, with a mutex taken by every operation on it.
 */
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"

#include <mutex>

namespace Zantry::Moxel::Internal::Analytics {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<AnalyticsProviderSlot, AnalyticsProviderRegistry::Factory> factories;
};
// Built on the first call, so modules that register during static initialization find it ready
// whatever their order.
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

void AnalyticsProviderRegistry::Register(AnalyticsProviderSlot slot, Factory factory) {
    std::lock_guard<std::mutex> lock(R().mutex);
    R().factories[slot] = std::move(factory);
}

void AnalyticsProviderRegistry::Unregister(AnalyticsProviderSlot slot) {
    std::lock_guard<std::mutex> lock(R().mutex);
    R().factories.erase(slot);
}

// Returns a copy, so callers can run the factories after the lock is released.
std::map<AnalyticsProviderSlot, AnalyticsProviderRegistry::Factory>
AnalyticsProviderRegistry::Factories() {
    std::lock_guard<std::mutex> lock(R().mutex);
    return R().factories;
}

void AnalyticsProviderRegistry::Clear() {
    std::lock_guard<std::mutex> lock(R().mutex);
    R().factories.clear();
}

}  // namespace Zantry::Moxel::Internal::Analytics
