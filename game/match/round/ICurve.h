#pragma once

// An easing curve: a position along the curve for t in 0..1, and an ease of a value over
// time (elapsed c, start s, change e, duration d).
class ICurve {
public:
    virtual ~ICurve() = default;
    virtual float GetPosition(float t) const = 0;
    virtual float Ease(float c, float s, float e, float d) const = 0;
};
