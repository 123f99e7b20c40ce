#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace Engine::Input {

// The touch screen device. The primary touch is the first finger that went down while no
// other was down; it stays primary until it lifts. The position keeps the last primary
// position after the finger lifts.
class Touchscreen {
public:
    static Vector2 position();
    static Vector2 delta();
    static bool isPressed();
    static bool wasPressedThisFrame();
    static bool wasReleasedThisFrame();
    // The primary touch; phase None when there has been none.
    static Touch primaryTouch();
    // All touches in contact plus those that ended this frame, whatever the enhanced-touch
    // switch says (the UI's pointer dispatch reads this).
    static const std::vector<Touch>& touches();
};

}  // namespace Engine::Input
