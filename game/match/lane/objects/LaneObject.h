#pragma once

#include <string>

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine
class Ball;

// What the lane's triggers share. A ball's colliders sit two levels below the object that
// carries its Ball and are tagged "Ball".
namespace LaneObject {

constexpr const char* kBallTag = "Ball";

bool IsBall(const Engine::Collider* other);
// The collider's grandparent: the ball's own object (null when the collider sits higher).
Engine::Transform* BallTransformOf(const Engine::Collider* other);
// The Ball of the collider's grandparent, or null.
Ball* BallOf(const Engine::Collider* other);

// A warning written once per owner: a trigger missing its ball, lane or pins says so once
// and then quietly does nothing.
class OnceWarning {
public:
    void Warn(const std::string& message);

private:
    bool written_ = false;
};

}  // namespace LaneObject
