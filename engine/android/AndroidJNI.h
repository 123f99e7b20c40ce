#pragma once

namespace Engine::Android {

// Thread attachment to the Java runtime. The engine's main thread is always attached;
// any other thread attaches before it calls through the bridge (threads started by
// Java-side code attach themselves). A call from a thread that is not attached still runs
// here but is counted (JavaRuntime::UnattachedCallCount) so tests can catch it.
class AndroidJNI {
public:
    static constexpr int JNI_OK = 0;

    static int AttachCurrentThread();
    static int DetachCurrentThread();
    static bool IsCurrentThreadAttached();
};

}  // namespace Engine::Android
