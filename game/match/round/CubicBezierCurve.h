#pragma once

#include "game/match/round/ICurve.h"

// A one-dimensional cubic Bezier curve over four control values.
class CubicBezierCurve : public ICurve {
public:
    CubicBezierCurve() = default;
    CubicBezierCurve(float p0, float p1, float p2, float p3) { Set(p0, p1, p2, p3); }

    float P0() const { return p0_; }
    float P1() const { return p1_; }
    float P2() const { return p2_; }
    float P3() const { return p3_; }
    void SetP0(float v) { p0_ = v; }
    void SetP1(float v) { p1_ = v; }
    void SetP2(float v) { p2_ = v; }
    void SetP3(float v) { p3_ = v; }
    void Set(float p0, float p1, float p2, float p3);

    // (1 - t)^3 P0 + 3 (1 - t)^2 t P1 + 3 (1 - t) t^2 P2 + t^3 P3
    float GetPosition(float t) const override;
    // s + e x GetPosition(c / d)
    float Ease(float c, float s, float e, float d) const override;

private:
    float p0_ = 0, p1_ = 0.5f, p2_ = 0.5f, p3_ = 1;
};
