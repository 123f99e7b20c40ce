#pragma once

namespace Engine::Input {

// The per-frame input update: scripted events, then the queued events, then touch phases,
// taps, devices and the enabled actions' callbacks.
class InputSystem {
public:
    static void Update();
    // Forgets every touch, key, queued and scripted event; enabled actions stay enabled.
    static void Reset();

    // Tap recognition.
    static float tapTime;            // longest contact, seconds (0.2)
    static float tapRadius;          // farthest movement, pixels (5)
    static float multiTapDelayTime;  // longest gap between taps of one count, seconds (0.75)
};

}  // namespace Engine::Input
