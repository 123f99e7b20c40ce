/*
 * Stores a line's points as given and converts them to world space only on request, so moving the
 * object needs no update here.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0. Growing from 2 to 5 keeps the first two points and appends three
    // default ones.
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) +
                        " is out of bounds (" + std::to_string(positionCount()) + " points)");
        return;
    }
    positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.GetPosition: index " + std::to_string(index) +
                        " is out of bounds (" + std::to_string(positionCount()) + " points)");
        return Vector3::zero();
    }
    return positions_[index];
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    positions_ = std::move(positions);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    // Without a transform there is nothing to apply, so the points are returned as stored, like
    // those already in world space.
    if (useWorldSpace || !transform()) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const auto& p : positions_) out.push_back(transform()->TransformPoint(p));
    return out;
}

}  // namespace Engine
