/*
 * Evaluates the curve as a weighted sum whose weights add up to 1, so four equal control values
 * give a constant position.
 */
#include "game/match/round/CubicBezierCurve.h"

void CubicBezierCurve::Set(float p0, float p1, float p2, float p3) {
    p0_ = p0;
    p1_ = p1;
    p2_ = p2;
    p3_ = p3;
}

float CubicBezierCurve::GetPosition(float t) const {
    const float u = 1 - t;
    return u * u * u * p0_ + 3 * u * u * t * p1_ + 3 * u * t * t * p2_ + t * t * t * p3_;
}

float CubicBezierCurve::Ease(float c, float s, float e, float d) const {
    return s + e * GetPosition(c / d);
}
