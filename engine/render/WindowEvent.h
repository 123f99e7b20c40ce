#pragma once

#include "engine/core/Math.h"

namespace Engine {

// What the window reports once a frame, for the app to hand on to input and to the
// player's focus, pause and quit. Positions are pixels from the bottom-left corner.
struct WindowEvent {
    enum class Type {
        PointerDown,
        PointerMove,  // only while the pointer is down
        PointerUp,
        Quit,
        FocusGained,
        FocusLost,
        Minimized,
        Restored,
        Resized,
    };
    Type type = Type::Quit;
    int pointerId = 0;  // the mouse is 0; touches count from 1
    Vector2 position;
    int width = 0;  // Resized: the new drawable size
    int height = 0;
};

}  // namespace Engine
