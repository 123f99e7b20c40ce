/*
 * Schedules a reset for the ball that enters, whoever threw it, and sends the camera rig back at
 * once if the ball is not an AI's. A missing Ball or rig is warned about.
 */
#include "game/match/lane/objects/GarbageCollector.h"

#include "game/match/ball/Ball.h"
#include "game/match/lane/LaneScene.h"
#include "game/match/round/CameraMovement.h"

void GarbageCollector::OnTriggerEnter(Engine::Collider* other) {
    if (!LaneObject::IsBall(other)) return;
    Ball* ball = LaneObject::BallOf(other);
    if (!ball) {
        warning_.Warn("GarbageCollector: a collider tagged Ball with no Ball two levels up");
        return;
    }
    ball->Reset(kResetDelay, true);
    if (ball->IsAI()) return;
    if (CameraMovement* rig = LaneScene::Camera())
        rig->Reset();
    else
        warning_.Warn("GarbageCollector: no camera rig in the scene");
}
