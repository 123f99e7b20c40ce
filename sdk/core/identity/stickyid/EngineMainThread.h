#pragma once

namespace Zantry::Identity::StickyId::Android {

// The engine's main thread as captured at subsystem registration: the Android stores work
// only there. Nothing captured yet counts as the main thread.
class EngineMainThread {
public:
    static void Capture();
    static bool IsCurrent();
    // Forgets the captured thread (tests).
    static void Reset();
};

}  // namespace Zantry::Identity::StickyId::Android
