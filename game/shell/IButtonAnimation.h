#pragma once

// The shared press feedback of a screen element: the animation component implements it.
class IButtonAnimation {
public:
    virtual ~IButtonAnimation() = default;
    // A short punch of the element's scale, replacing whatever animation it runs.
    virtual void ButtonAnimation() = 0;
};
