#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

// A floor that mirrors the scene: after each frame the scene hub's reflection camera takes
// the main camera's view mirrored about this object's height and renders into a texture of
// `ReflectionResloution` pixels on one side.
class PlanarReflection : public Engine::Component {
public:
    // The layer of what the reflection camera leaves out: the floor under the mirror.
    static constexpr const char* kUnreflectedLayerName = "Unreflected";

    Engine::Vector2 Resolution;  // the main camera's pixel size
    std::shared_ptr<Engine::RenderTexture> ReflectionRenderTexture;
    Engine::Ref<Engine::Camera> ReflectionCamera;
    int ReflectionResloution = 512;

    // Takes the reflection camera from the scene hub; the lane calls it when it places a
    // map holding this component on the local player's lane.
    void InitCamera();
    void LateUpdate() override;
    // The last floor showing the camera's picture switches it back off.
    void OnDestroy() override;
};
