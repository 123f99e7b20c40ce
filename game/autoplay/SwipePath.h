#pragma once

#include "engine/core/Math.h"

namespace Autoplay {

// Where one finger is during a stroke, in screen pixels (origin bottom-left), for times from
// 0 to duration. The finger runs along two legs, from `from` to `corner` and on to `to`,
// reaching the corner at the share `cornerAt` of the stroke's progress, with the corner
// rounded off: the rounding begins and ends `rounding` times the shorter leg's length away
// from the corner (0 a sharp corner; 1 with legs of equal length reached at half progress, a
// single smooth arc with `corner` as its control point). Every point of the rounding blends
// the two legs, so a path whose legs both rise rises all the way.
//
// The pace eases in and out: `easing` in [0, 1) slows the start and the end and speeds up
// the middle; progress is one half at half the duration.
class SwipePath {
public:
    SwipePath() = default;
    SwipePath(Engine::Vector2 from, Engine::Vector2 corner, Engine::Vector2 to, float duration,
              float cornerAt, float rounding, float easing);
    // A finger held still (a tap).
    static SwipePath Still(Engine::Vector2 at, float duration);

    Engine::Vector2 PointAt(float seconds) const;

    Engine::Vector2 from() const { return from_; }
    Engine::Vector2 corner() const { return corner_; }
    Engine::Vector2 to() const { return to_; }
    float duration() const { return duration_; }
    bool moves() const { return !(from_ == corner_ && corner_ == to_); }

private:
    // The leg point at eased progress p in [0, 1], before rounding.
    Engine::Vector2 OnLegs(float p) const;

    Engine::Vector2 from_;
    Engine::Vector2 corner_;
    Engine::Vector2 to_;
    float duration_ = 0;
    float cornerAt_ = 0.5f;
    float rounding_ = 0;
    float easing_ = 0;
};

}  // namespace Autoplay
