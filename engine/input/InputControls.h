#pragma once

// Binding paths resolved to the controls this engine has; internal to engine/input.

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace Engine::Input::detail {

struct Control {
    enum class Kind { None, PrimaryPosition, PrimaryDelta, PrimaryPress, Key, AnyKey };
    Kind kind = Kind::None;
    Key key = Key::None;
    std::string device;  // "Touchscreen" or "Keyboard"
};

struct ControlSample {
    bool actuated = false;
    Vector2 vector;
    float scalar = 0;
    double time = 0;
};

// "<Touchscreen>/position", "<Touchscreen>/primaryTouch/press", "<Pointer>/position",
// "<Mouse>/leftButton", "<Keyboard>/space", ...; an unknown path is logged once and
// resolves to Kind::None.
Control ResolvePath(const std::string& path);
ControlSample Read(const Control& control);

}  // namespace Engine::Input::detail
