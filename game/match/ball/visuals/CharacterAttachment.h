#pragma once

#include "engine/core/Object.h"

namespace Engine {
class Animation;
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

// One bowler figure: its object, the hand bone that holds the ball, the clip player that
// poses the local player's throw, and the animator of opponents and end-of-round moves.
struct CharacterAttachment {
    Engine::Ref<Engine::GameObject> model;
    Engine::Ref<Engine::Transform> hand;
    Engine::Ref<Engine::Animation> anim;
    Engine::Ref<Engine::Animator> animator;
};
