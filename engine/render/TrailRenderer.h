#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A fading strip behind a moving object. Points are taken after LateUpdate when the
// object moved at least minVertexDistance while emitting, and drop off `time` seconds
// (scaled game time) later.
class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);

    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    bool emitting = true;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first; the newest is the object's position at the last sample.
    Vector3 GetPosition(int index) const;
    void AddPosition(Vector3 position);

    // Drops old points and samples the object (the render pass calls it once a frame).
    void Sample(double now);

    struct Point {
        Vector3 position;
        double time = 0;
    };
    const std::deque<Point>& points() const { return points_; }

    // A trail resumes from where its object is, not from where it was switched off.
    void OnEnable() override;

private:
    std::deque<Point> points_;
};

}  // namespace Engine
