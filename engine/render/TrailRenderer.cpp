/*
 * Keeps a trail as a queue of timed points, oldest at the front. Sample first drops what has aged
 * out, then either moves the newest point along with the object or adds another.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

// Copies the settings but not the points, so a copy starts with an empty trail.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      time(other.time),
      minVertexDistance(other.minVertexDistance),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      emitting(other.emitting) {}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return points_[index].position;
}

void TrailRenderer::AddPosition(Vector3 position) {
    points_.push_back({position, Time::timeAsDouble()});
}

void TrailRenderer::OnEnable() {
    points_.clear();
    Renderer::OnEnable();
}

// Expiry comes before the emitting test, so a trail that stopped emitting still fades away.
void TrailRenderer::Sample(double now) {
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    if (!emitting || !transform()) return;
    const Vector3 head = transform()->position();
    // The newest point follows the object until it has moved far enough to start another.
    if (points_.size() >= 2 &&
        Vector3::Distance(points_[points_.size() - 2].position, head) < minVertexDistance) {
        // With minVertexDistance 0.1 and the last fixed point at 0, a head at 0.06 moves the
        // newest point there; at 0.12 a new point is added.
        points_.back() = {head, now};
        return;
    }
    // An object at rest only refreshes the newest point's time, which avoids zero-length segments.
    if (!points_.empty() && Vector3::Distance(points_.back().position, head) < 1e-6f) {
        points_.back().time = now;
        return;
    }
    points_.push_back({head, now});
}

}  // namespace Engine
