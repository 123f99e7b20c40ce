#pragma once

#include <cstdint>
#include <functional>

namespace Zantry::Moxel::Firebase {

// Starts Firebase once per process (its dependency check) and tells every subscriber
// whether it can run. Shared by crash reporting and the Firebase analytics provider.
// Main thread; the answer arrives on the main thread.
class FirebaseInitializer {
public:
    enum class State : int32_t { NONE = 0, INITIALIZING = 1, SUCCESS = 2, FAIL = 3 };

    // After the end the callback is called at once; before, it waits for the end.
    static void Subscribe(std::function<void(bool)> callback);
    static void Start();
    static State CurrentState();

    // Back to NONE without subscribers (a new process, for tests).
    static void ResetForTests();
};

}  // namespace Zantry::Moxel::Firebase
