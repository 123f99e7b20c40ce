#pragma once

#include "engine/core/Math.h"

namespace Engine::Input {

// Taps and swipes played into the input feed on the real-time clock (the virtual clock in
// tests and fast headless runs). Delays count from the call. Each frame a swipe in
// progress moves its finger to the point on the straight line for that frame's time; it
// ends exactly on `to`.
class ScriptedInput {
public:
    static void Tap(Vector2 position, float delay = 0.0f, float holdSeconds = 0.05f,
                    int pointerId = 0);
    static void Swipe(Vector2 from, Vector2 to, float duration, float delay = 0.0f,
                      int pointerId = 0);
    // True when nothing is waiting or running.
    static bool IsIdle();
    // Drops what has not been played; a finger already down is released where it is.
    static void Clear();
};

}  // namespace Engine::Input
