#pragma once

#include <functional>

#include "engine/sys/Task.h"

namespace Zantry::Moxel::Privacy {

// A wait checked once a frame on the main thread (at each drain of its synchronisation
// context), bounded in real time.
class FrameWait {
public:
    // Completes with true once `done` answers true, or with false when `timeoutSeconds` of
    // unscaled real time passed first. A negative time-out waits without bound.
    static Engine::Task<bool> Until(std::function<bool()> done, double timeoutSeconds);
};

}  // namespace Zantry::Moxel::Privacy
