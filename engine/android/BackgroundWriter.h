#pragma once

#include <functional>

namespace Engine::Android {

// The one thread that writes files in the background (shared-preferences apply, process
// records), in the order the work was posted, like the platform's queued-work thread.
class BackgroundWriter {
public:
    static void Post(std::function<void()> work);
    // Blocks until everything posted so far is written. Called at quit and by tests.
    static void WaitIdle();
    static bool IsWriterThread();
};

}  // namespace Engine::Android
