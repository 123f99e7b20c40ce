/*
 * Tells a real ball from a mere tagged collider by looking up its Ball, then switches that ball
 * off; a missing Ball is warned about once.
 */
#include "game/match/lane/objects/DisableBallTrigger.h"

#include "engine/core/GameObject.h"
#include "game/match/ball/Ball.h"

void DisableBallTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!LaneObject::IsBall(other)) return;
    Ball* ball = LaneObject::BallOf(other);
    if (!ball) {
        warning_.Warn("DisableBallTrigger: a collider tagged Ball with no Ball two levels up");
        return;
    }
    ball->SetEnabled(false, false);
}
