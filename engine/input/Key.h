#pragma once

#include <string>
#include <string_view>

namespace Engine::Input {

// Keyboard keys the engine knows by name ("<Keyboard>/space" in a binding path).
enum class Key {
    None = 0,
    Space,
    Enter,
    Escape,
    Backspace,
    Tab,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// The binding name of a key ("space", "a", "digit1", "f5"); "" for None.
std::string KeyName(Key key);
// Case-insensitive; Key::None when unknown.
Key KeyFromName(std::string_view name);

}  // namespace Engine::Input
