#pragma once

#include <cstdint>
#include <mutex>

#include "engine/android/AndroidJavaObject.h"

namespace Zantry::Moxel::Internal::Analytics {

// The platform's activity manager, shared by the memory snapshots, the process state summary
// and the exit history: obtained once from the current activity and kept; when that fails,
// one warning is logged and no further attempt is made in the process.
class AndroidActivityManager {
public:
    static constexpr const char* TAG = "AndroidActivityManager";
    static constexpr const char* UnavailableMessage =
        "ActivityManager unavailable, memory and process-exit telemetry disabled: ";

    // Every use of the activity manager (and of objects filled by it) happens under this.
    static std::mutex& Lock();
    // The cached activity manager; the caller holds Lock.
    static bool TryGet(Engine::Android::AndroidJavaObject& activityManager);
    // Build.VERSION.SDK_INT, read once; 0 when it cannot be read.
    static int32_t SdkInt();

    struct Internal {
        // Forgets the cached manager, the failure and the SDK level (a new process, for tests).
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::Analytics
