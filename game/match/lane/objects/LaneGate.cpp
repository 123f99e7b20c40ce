/*
 * Shows its factor text at start, then tweens the scale of the first ball to enter and closes
 * itself. If the ball object is not found, the gate stays open.
 */
#include "game/match/lane/objects/LaneGate.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

void LaneGate::Start() {
    if (displayText) displayText->text = factorText;
}

void LaneGate::OnTriggerEnter(Engine::Collider* other) {
    if (!LaneObject::IsBall(other) || isTriggered) return;
    Engine::Transform* ball = LaneObject::BallTransformOf(other);
    if (!ball) {
        warning_.Warn("LaneGate: a collider tagged Ball with no ball object two levels up");
        return;
    }
    // Multiplies the scale the ball has now: factor 3 takes 1 to 3, but 2 to 6.
    Engine::Tweening::Tweens::Scale(ball, ball->localScale() * factor, kScaleDuration)
        ->SetEase(Engine::Tweening::Ease::OutElastic);
    isTriggered = true;
}
