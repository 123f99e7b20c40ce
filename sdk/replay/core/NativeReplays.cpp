/*
 * Hands out a replay module on request: whatever the factory installed by a test returns, or a
 * fresh NoOpNativeReplay when no factory is set or the factory returns null.
 */
#include "sdk/replay/core/NativeReplays.h"

#include <mutex>

namespace OstrimCore {

namespace {
std::mutex& FactoryLock() {
    static auto* lock = new std::mutex;
    return *lock;
}
NativeReplays::Factory& Override() {
    static auto* factory = new NativeReplays::Factory;
    return *factory;
}
}  // namespace

std::shared_ptr<INativeReplay> NativeReplays::Create() {
    // The factory is copied under the lock but called after its release, so one that itself calls
    // SetFactoryForTesting doesn't deadlock on this non-recursive mutex.
    NativeReplays::Factory factory;
    {
        std::lock_guard<std::mutex> guard(FactoryLock());
        factory = Override();
    }
    if (factory) {
        if (auto native = factory()) return native;
    }
    return std::make_shared<NoOpNativeReplay>();
}

void NativeReplays::SetFactoryForTesting(Factory factory) {
    std::lock_guard<std::mutex> guard(FactoryLock());
    Override() = std::move(factory);
}

}  // namespace OstrimCore
