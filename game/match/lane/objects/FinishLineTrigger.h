#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/lane/objects/LaneObject.h"

class Ball;

// The line near the lane's end. A ball crossing it reaches the lane end a moment later (the
// local player's after the alley-end shot, 1.8 s; an opponent's 1 s); one ball at a time.
// The special form for the side modes only moves the camera to its large alley-end view.
class FinishLineTrigger : public Engine::Component {
public:
    static constexpr float kLocalDelay = 1.8f;
    static constexpr float kOpponentDelay = 1.0f;
    static constexpr float kFieldOfView = 60;
    static constexpr float kFieldOfViewDuration = 0.5f;

    bool isSpecialGameMode = false;
    bool isTriggered = false;  // a lane end is pending

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnDestroy() override;

private:
    void MainCameraToDefaultView();
    void Arm(Ball* ball, float delay);
    void ReachLaneEnd();
    void Forget();

    Engine::Ref<Ball> pendingBall_;
    // The ball was put back in hand (its own stop detection, a catch zone) before the lane
    // end came: that throw is over, and a second reset would count one throw too many.
    bool resetSincePending_ = false;
    LaneObject::OnceWarning warning_;
};
