#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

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
        KeyDown,  // a key the engine knows by name
        KeyUp,
        Text,  // typed text (UTF-8), after the keyboard layout and dead keys
    };
    Type type = Type::Quit;
    int pointerId = 0;  // the mouse is 0; touches count from 1
    Vector2 position;
    int width = 0;  // Resized: the new drawable size
    int height = 0;
    Input::Key key = Input::Key::None;  // KeyDown, KeyUp
    std::string text;                   // Text
};

}  // namespace Engine
