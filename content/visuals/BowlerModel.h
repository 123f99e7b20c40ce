#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {
class Animation;
class Animator;
class GameObject;
class Transform;
namespace UI {
class Label;
}
}  // namespace Engine

namespace Content::Visuals {

// The bowler figure, made of simple meshes on a small skeleton named as the game's rig is.
// The figure object has the skeleton's hips as its first child (with the clip player and the
// animator), the dressable parts as direct children, the female hair under the head bone, and
// a name label. Its origin is at the height of a resting ball's centre; its feet stand
// kFeetBelowOrigin lower, kStandBehind behind it, facing down the lane (+z).
struct BowlerModel {
    Engine::GameObject* figure = nullptr;
    Engine::Transform* hand = nullptr;  // the right hand, which holds the ball
    Engine::Animation* anim = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::UI::Label* nameLabel = nullptr;
};

constexpr float kFeetBelowOrigin = 0.5f;
constexpr float kStandBehind = 0.6f;
// How far to the left of its ball the figure stands.
constexpr float kBesideBall = 0.75f;
// The throw clip's times from the top of the backswing to the release, and the finger's
// travel (share of the screen height) that runs through them.
constexpr Engine::Vector2 kThrowTimeRange{0.25f, 0.8f};
constexpr Engine::Vector2 kFingerTravelRange{-0.12f, 0.12f};

BowlerModel BuildBowler(const std::string& name, Engine::Transform* parent);

}  // namespace Content::Visuals
