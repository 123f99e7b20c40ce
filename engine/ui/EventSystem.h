#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Routes touches to the UI. The current event system (the first enabled one) takes every
// touch of the frame: the topmost pointer target under a new touch is found (later
// canvases and later objects in hierarchy order are on top; targets below a canvas group
// that does not block, or outside a scroll view's viewport, are skipped), then press,
// release, click and drag go to the handlers above that target (see PointerHandlers.h).
// Runs in the frame's PreUpdate, before the components' Update.
class EventSystem : public Component {
public:
    static EventSystem* current();

    float pixelDragThreshold = 10;  // pixels a finger moves before a drag begins

    void OnEnable() override;
    void OnDisable() override;

    // The topmost pointer target at a screen point, or null.
    static GameObject* RaycastTopmost(Vector2 screenPoint);
    // True when a touch of this id (any, for -1) is pressing on a UI target.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // The per-frame dispatch (called by the UI hooks) and test reset.
    static void Process();
    static void Reset();

private:
    struct PointerState {
        Ref<GameObject> press;
        Ref<GameObject> click;
        Ref<GameObject> drag;
        Ref<GameObject> raycast;
        Vector2 pressPosition;
        Vector2 position;
        double pressTime = 0;
        bool eligibleForClick = false;
        bool dragging = false;
    };
    void ProcessTouches();
    std::map<int, PointerState> pointers_;
};

}  // namespace Engine::UI
