/*
 * Builds a small bowling lane out of primitives, with a camera, a light, a ball that rolls in a
 * loop and ten pins. Registering only stores the builder; the objects are created when the scene
 * manager loads the scene. The ball moves by its own component and not by physics, so it never
 * hits the pins.
 */
#include "engine/render/RenderTestScene.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {

namespace {

// Rolls down the lane and starts over.
class RollingBall : public Component {
public:
    void Update() override {
        Vector3 p = transform()->position();
        // Scaled by the frame time, so the ball covers 6 units a second at any frame rate.
        p.z += 6.0f * Time::deltaTime();
        // The first pin stands at z = 13, so the ball turns back just before it and restarts from
        // the z it was created at.
        if (p.z > 12.5f) p.z = 1.0f;
        transform()->SetPosition(p);
        transform()->Rotate(Vector3::right(), 900.0f * Time::deltaTime(), true);
    }
};

GameObject* Solid(PrimitiveType type, const char* name, Color color, Vector3 position,
                  Vector3 scale) {
    GameObject* go = CreatePrimitive(type, name);
    // CreatePrimitive gives each object a new material, so setting the shared one colours this
    // object alone.
    go->GetComponent<MeshRenderer>()->sharedMaterial()->SetColor(color);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    return go;
}

}  // namespace

void BuildRenderTestScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.25f, 0.45f, 0.75f);
    cam->transform()->SetPosition({0, 1.3f, -1.5f});
    cam->transform()->LookAt({0, 0, 9});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform()->SetEulerAngles({50, -20, 0});

    Solid(PrimitiveType::Cube, "Lane", {0.75f, 0.5f, 0.25f}, {0, -0.05f, 9}, {1.6f, 0.1f, 20});
    // Places one gutter at x = -0.95 and the other at 0.95. The quarter turn about x lays the
    // cylinder's long y axis along the lane.
    for (float side : {-1.0f, 1.0f})
        Solid(PrimitiveType::Cylinder, "Gutter", {0.3f, 0.3f, 0.35f}, {side * 0.95f, 0, 9},
              {0.3f, 10, 0.3f})
            ->transform()
            ->SetEulerAngles({90, 0, 0});
    GameObject* ball =
        Solid(PrimitiveType::Sphere, "Ball", {0.1f, 0.2f, 0.9f}, {0, 0.25f, 1}, {0.5f, 0.5f, 0.5f});
    ball->AddComponent<RollingBall>();
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.4f;
    trail->startWidth = 0.3f;
    trail->startColor = Color(1, 1, 1, 0.5f);
    // Row r holds r + 1 pins, so four rows give 1 + 2 + 3 + 4 = 10. Subtracting half the row
    // number centres each row: the last runs from x = -0.48 to 0.48 at z = 13.84.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= row; ++i)
            Solid(PrimitiveType::BowlingPin, "Pin", Color::white(),
                  {(i - row / 2.0f) * 0.32f, 0, 13 + row * 0.28f}, {0.6f, 0.6f, 0.6f});
}

void RegisterRenderTestScene(const std::string& name) {
    SceneManager::RegisterScene(name, [] { BuildRenderTestScene(); });
}

}  // namespace Engine
