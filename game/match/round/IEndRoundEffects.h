#pragma once

// The scene's effect holder as the match end reaches it: the effect manager implements it.
class IEndRoundEffects {
public:
    virtual ~IEndRoundEffects() = default;
    // Plays the end-of-round particles.
    virtual void PlayEndRoundParticles() = 0;
};
