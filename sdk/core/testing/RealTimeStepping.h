#pragma once

#include <chrono>
#include <thread>

#include "engine/testing/TestWorld.h"

namespace Zantry::Moxel::Core::Testing {

// Frames with real time between them, for code that waits on the network, the pool or a
// timer: each frame moves the virtual clock by dt and then sleeps a millisecond.
template <class Pred>
bool StepUntil(::Engine::Testing::TestWorld& world, Pred pred,
               std::chrono::milliseconds limit = std::chrono::seconds(20),
               float dt = ::Engine::Testing::TestWorld::kFrame) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!pred() && std::chrono::steady_clock::now() < end) {
        world.Step(1, dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

// Frames for about `duration` of real time.
inline void StepFor(::Engine::Testing::TestWorld& world, std::chrono::milliseconds duration,
                    float dt = ::Engine::Testing::TestWorld::kFrame) {
    StepUntil(
        world, [] { return false; }, duration, dt);
}

}  // namespace Zantry::Moxel::Core::Testing
