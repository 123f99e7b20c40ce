#pragma once

#include <string>

#include "engine/input/Key.h"

namespace Engine::Input {

// Key states of the current frame and the text typed during it.
class Keyboard {
public:
    static bool IsPressed(Key key);
    static bool WasPressedThisFrame(Key key);
    static bool WasReleasedThisFrame(Key key);
    static bool anyKeyPressed();
    // UTF-8 text typed in this frame (the on-screen keyboard reads it).
    static const std::string& textThisFrame();
};

}  // namespace Engine::Input
