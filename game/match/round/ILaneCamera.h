#pragma once

#include "engine/core/Math.h"

class IBall;

// What the local player's lane asks of the camera rig beyond CameraMovement: the camera
// component implements it next to CameraMovement.
class ILaneCamera {
public:
    virtual ~ILaneCamera() = default;
    // The camera takes the local player's ball and lane to follow.
    virtual void InitBall(IBall* ball, Engine::Vector3 lanePosition) = 0;
};
