#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace Engine::Input {

// What the app hands in from the window's events (mouse as pointer 0, fingers with their
// own ids). Positions in screen pixels, origin bottom-left. Main thread; the events are
// taken in order at the next input update. A release that arrives in the same frame as
// its press is held to the next frame, so every press is seen for at least one frame.
class InputFeed {
public:
    static void PointerDown(int pointerId, Vector2 screenPosition);
    static void PointerMove(int pointerId, Vector2 screenPosition);
    static void PointerUp(int pointerId, Vector2 screenPosition);
    // The system took the touch away (focus lost): no click, no swipe.
    static void PointerCancel(int pointerId);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Text(const std::string& utf8);
    // Cancels every touch and releases every key (window focus lost).
    static void CancelAll();
};

}  // namespace Engine::Input
