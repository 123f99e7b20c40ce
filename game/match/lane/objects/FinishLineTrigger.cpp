/*
 * Starts a delayed lane end for a ball that crosses, and drops it if the ball is reset meanwhile.
 * Arm stores the ball, listens to its reset and schedules ReachLaneEnd; Forget undoes the first
 * two and frees the line for the next ball. The special mode moves the camera without arming, so
 * isTriggered stays false there.
 */
#include "game/match/lane/objects/FinishLineTrigger.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/match/ball/Ball.h"
#include "game/match/lane/LaneScene.h"
#include "game/match/round/CameraMovement.h"
#include "game/shell/ActionScheduler.h"

void FinishLineTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!LaneObject::IsBall(other) || isTriggered) return;
    Ball* ball = LaneObject::BallOf(other);
    if (!ball) {
        warning_.Warn("FinishLineTrigger: a collider tagged Ball with no Ball two levels up");
        return;
    }
    if (!ball->enabled() || !ball->IsEnabled()) return;

    CameraMovement* rig = LaneScene::Camera();
    if (isSpecialGameMode) {
        MainCameraToDefaultView();
        if (rig) rig->LargeAlleyEnd();
        return;
    }
    // An opponent's ball leaves the camera and its sound alone and just waits out its shorter
    // delay.
    if (ball->IsAI()) {
        Arm(ball, kOpponentDelay);
        return;
    }
    if (rig)
        rig->AlleyEnd();
    else
        warning_.Warn("FinishLineTrigger: no camera rig in the scene");
    ball->StopSound();
    MainCameraToDefaultView();
    Arm(ball, kLocalDelay);
}

void FinishLineTrigger::MainCameraToDefaultView() {
    if (Engine::Camera* camera = Engine::Camera::main())
        Engine::Tweening::Tweens::FieldOfView(camera, kFieldOfView, kFieldOfViewDuration);
}

void FinishLineTrigger::Arm(Ball* ball, float delay) {
    isTriggered = true;
    pendingBall_ = ball;
    // Cleared before subscribing, so a reset during an earlier wait cannot cancel this one.
    resetSincePending_ = false;
    Engine::Ref<FinishLineTrigger> self(this);
    ball->onReset.Add(
        Engine::Delegate<void()>::Keyed(static_cast<const Engine::Object*>(this), [self] {
            if (self) self->resetSincePending_ = true;
        }));
    ActionScheduler::DelayedCall(delay, gameObject(), [self] {
        if (self) self->ReachLaneEnd();
    });
}

void FinishLineTrigger::ReachLaneEnd() {
    // Both values are copied first because Forget clears the pending ball; the line is already
    // free when the ball's own code runs.
    Engine::Ref<Ball> ball = pendingBall_;
    const bool alreadyReset = resetSincePending_;
    Forget();
    if (ball && !alreadyReset) ball->ReachLaneEnd();
}

void FinishLineTrigger::Forget() {
    if (Ball* ball = pendingBall_.Get())
        ball->onReset.Remove(
            Engine::Delegate<void()>::Keyed(static_cast<const Engine::Object*>(this), [] {}));
    pendingBall_ = nullptr;
    isTriggered = false;
}

void FinishLineTrigger::OnDestroy() {
    Forget();
}
