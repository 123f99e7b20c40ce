#pragma once

// What the local player's ball asks of the camera rig beyond CameraMovement: the camera
// component implements it next to CameraMovement. Without it the ball plays unfollowed.
class IBallCamera {
public:
    virtual ~IBallCamera() = default;
    // Starts following the thrown ball.
    virtual void FollowBall() = 0;
    // Moves to the Idle shot over `duration` seconds, offset to the player's lane.
    virtual void MoveToIdle(float duration, bool laneDelta) = 0;
};
