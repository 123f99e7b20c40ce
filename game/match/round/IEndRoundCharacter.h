#pragma once

namespace Engine {
class Transform;
}

// The bowler's part in the end of a match: the bowler component on a participant's ball
// object implements it.
class IEndRoundCharacter {
public:
    virtual ~IEndRoundCharacter() = default;
    // Shows the bowler at the target's place, celebrating or dejected. The target may be
    // null (no authored place): the bowler stays where it is.
    virtual void PlayEndRoundAnimation(bool isWinner, Engine::Transform* target) = 0;
};
