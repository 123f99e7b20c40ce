#include "game/autoplay/SwipePath.h"

#include <cmath>

namespace Autoplay {

using Engine::Mathf;
using Engine::Vector2;

SwipePath::SwipePath(Vector2 from, Vector2 corner, Vector2 to, float duration, float cornerAt,
                     float rounding, float easing)
    : from_(from),
      corner_(corner),
      to_(to),
      duration_(std::max(0.0f, duration)),
      cornerAt_(Mathf::Clamp(cornerAt, 0.05f, 0.95f)),
      rounding_(Mathf::Clamp01(rounding)),
      easing_(Mathf::Clamp(easing, 0.0f, 0.95f)) {}

SwipePath SwipePath::Still(Vector2 at, float duration) {
    return SwipePath(at, at, at, duration, 0.5f, 0, 0);
}

Vector2 SwipePath::OnLegs(float p) const {
    if (p <= cornerAt_) return from_ + (corner_ - from_) * (p / cornerAt_);
    return corner_ + (to_ - corner_) * ((p - cornerAt_) / (1.0f - cornerAt_));
}

Vector2 SwipePath::PointAt(float seconds) const {
    if (duration_ <= 0 || seconds >= duration_) return to_;
    if (seconds <= 0) return from_;
    const float u = seconds / duration_;
    // Speed 1 - easing * cos(2 pi u): never zero for easing below 1, so the finger never
    // stops before the end.
    const float p = u - easing_ * std::sin(2.0f * Mathf::PI * u) / (2.0f * Mathf::PI);
    // The rounding starts and ends at the same distance from the corner on both legs (a
    // share of the shorter leg), so a short leg and a long one still meet in a round turn
    // close to the corner.
    const float first = Vector2::Distance(from_, corner_);
    const float second = Vector2::Distance(corner_, to_);
    const float radius = rounding_ * std::min(first, second);
    if (radius <= 0) return OnLegs(p);
    const float start = cornerAt_ * (1.0f - std::min(1.0f, radius / first));
    const float end = cornerAt_ + (1.0f - cornerAt_) * std::min(1.0f, radius / second);
    if (p <= start || p >= end) return OnLegs(p);
    const Vector2 a = OnLegs(start);
    const Vector2 b = OnLegs(end);
    const float t = (p - start) / (end - start);
    const float s = 1.0f - t;
    return a * (s * s) + corner_ * (2.0f * s * t) + b * (t * t);
}

}  // namespace Autoplay
