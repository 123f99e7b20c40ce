/*
 * Gives the triggers one way to recognise a ball and to climb from its collider to its Ball. The
 * tag test and the climb are independent: a tagged collider may still yield no Ball, so callers
 * check both.
 */
#include "game/match/lane/objects/LaneObject.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/match/ball/Ball.h"

namespace LaneObject {

bool IsBall(const Engine::Collider* other) {
    return other && other->CompareTag(kBallTag);
}

Engine::Transform* BallTransformOf(const Engine::Collider* other) {
    if (!other) return nullptr;
    Engine::Transform* parent = other->transform()->parent();
    return parent ? parent->parent() : nullptr;
}

Ball* BallOf(const Engine::Collider* other) {
    Engine::Transform* t = BallTransformOf(other);
    return t ? t->gameObject()->GetComponent<Ball>() : nullptr;
}

// The flag ignores the text: after the first message, a different one from the same owner is
// dropped too.
void OnceWarning::Warn(const std::string& message) {
    if (written_) return;
    written_ = true;
    Engine::Debug::LogWarning(message);
}

}  // namespace LaneObject
