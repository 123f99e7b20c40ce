#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class LineRenderer;
class Transform;
}  // namespace Engine

// A line drawn through its nodes, following them every frame.
class RopeController : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Transform>> nodes;
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    void Start() override;
    void Update() override;
};
