#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine::Input {

enum class TouchPhase { None = 0, Began, Moved, Ended, Canceled, Stationary };

// One finger (or the mouse as finger 0) as the frame sees it. Positions are screen pixels,
// origin bottom-left; times are seconds of real time since start-up.
struct Touch {
    int touchId = 0;
    TouchPhase phase = TouchPhase::None;
    Vector2 screenPosition;
    Vector2 startScreenPosition;
    Vector2 delta;  // movement during this frame
    double startTime = 0;
    double time = 0;     // time of the last event of this touch
    int tapCount = 0;    // taps in a row at about this place, counted when a tap ends
    bool isTap = false;  // ended this frame, short and still enough to count as a tap

    bool isInProgress() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved ||
               phase == TouchPhase::Stationary;
    }

    // The enhanced-touch view: every touch in contact plus those that ended this frame,
    // in the order they began. Empty, with an error logged once, while enhanced-touch
    // support is not enabled.
    static std::vector<Touch> activeTouches();
};

// Reference-counted switch of the enhanced-touch view.
class EnhancedTouchSupport {
public:
    static void Enable();
    static void Disable();
    static bool enabled();
};

}  // namespace Engine::Input
