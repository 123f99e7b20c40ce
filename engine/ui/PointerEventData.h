#pragma once

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// One pointer (finger) as the UI handlers see it. Screen pixels, origin bottom-left. The
// object pointers are valid only during the handler call.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    double clickTime = 0;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* pointerPress = nullptr;           // the object that took the press
    GameObject* pointerDrag = nullptr;            // the object that takes the drag
    GameObject* pointerCurrentRaycast = nullptr;  // topmost target under the pointer
};

}  // namespace Engine::UI
