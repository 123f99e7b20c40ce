#pragma once

#include "engine/core/Component.h"

// The scene camera's mover, shared by the match and the menus.
class CameraMovement : public Engine::Component {
public:
    // Shakes the camera for `duration` seconds. The camera rig is not built yet, so the
    // request is only logged.
    virtual void Shake(float duration, float magnitude);
    // The slow travelling along the lanes (while the player waits), or the podium view.
    // Logged only until the camera rig exists.
    virtual void SetTravellingMode(bool active, bool podium);
};
