#pragma once

class CameraMovement;
class RoundManager;

// Where the lane's components find the scene's shared objects: through the scene hub when it
// knows them, else the first one in the scene. Null when the scene has none.
struct LaneScene {
    static RoundManager* Round();
    static CameraMovement* Camera();
};
