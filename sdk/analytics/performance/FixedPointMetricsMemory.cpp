/*
 * Serves the last known system memory figure without waiting, while a pool thread fetches a newer
 * one through JNI. Two atomics link the sides: lastBytes holds the figure, and inFlight, 0 or 1,
 * admits one refresh at a time. No timer runs here; reads themselves ask for the next refresh, so
 * the figure comes from a refresh that an earlier read queued.
 */
#include "sdk/analytics/performance/FixedPointMetricsMemory.h"

#include <atomic>
#include <exception>
#include <memory>

#include "engine/android/AndroidJNI.h"
#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/core/Debug.h"
#include "engine/sys/ThreadPool.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Engine::Android::AndroidJavaClass;
using Engine::Android::AndroidJavaObject;

std::atomic<int64_t> lastBytes{0};
std::atomic<int32_t> inFlight{0};
// Touched only by the one refresh in flight.
std::unique_ptr<AndroidJavaClass>& SupportClass() {
    static auto* kept = new std::unique_ptr<AndroidJavaClass>();
    return *kept;
}

void Refresh() {
    Engine::Android::AndroidJNI::AttachCurrentThread();
    try {
        AndroidJavaObject activity =
            AndroidJavaClass(Engine::Android::AndroidRuntime::PlayerClassName)
                .GetStatic<AndroidJavaObject>("currentActivity");
        auto& support = SupportClass();
        if (!support)
            support = std::make_unique<AndroidJavaClass>(FixedPointMetricsMemory::ClassName);
        // On an exception the earlier figure stays in place.
        lastBytes.store(support->CallStatic<int64_t>("getSystemMemoryUsage", activity));
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    Engine::Android::AndroidJNI::DetachCurrentThread();
    // Released last: once this is 0, another thread may enter Refresh and use the kept class.
    inFlight.store(0);
}
}  // namespace

int64_t FixedPointMetricsMemory::GetSystemMemoryBytes() {
    const int64_t last = lastBytes.load();
    int32_t idle = 0;
    // Only the caller that swaps 0 for 1 posts; others just take the last figure.
    if (inFlight.compare_exchange_strong(idle, 1)) {
        try {
            Engine::ThreadPool::Shared().Post(Refresh);
        } catch (const std::exception&) {
            // Nothing was queued, so the flag is given back; otherwise no refresh could start
            // again.
            inFlight.store(0);
        }
    }
    return last;
}

bool FixedPointMetricsMemory::Internal::RefreshInFlight() {
    return inFlight.load() != 0;
}

void FixedPointMetricsMemory::Internal::Reset() {
    lastBytes.store(0);
    SupportClass().reset();
}

}  // namespace Zantry::Moxel::Internal::Analytics
