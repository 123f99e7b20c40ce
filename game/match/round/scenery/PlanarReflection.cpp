#include "game/match/round/scenery/PlanarReflection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/shell/GameManager.h"

void PlanarReflection::InitCamera() {
    GameManager* hub = GameManager::Instance();
    Engine::GameObject* camera =
        hub && hub->ReflectionCamera ? hub->ReflectionCamera.Get() : nullptr;
    ReflectionCamera = camera ? camera->GetComponent<Engine::Camera>() : nullptr;
    if (!ReflectionCamera) {
        Engine::Debug::LogWarning("PlanarReflection: no reflection camera");
        return;
    }
    // The hub keeps it off until a mirroring floor needs it.
    camera->SetActive(true);
    // The floor shows what the camera draws; a floor on another lane keeps its own look.
    if (!ReflectionRenderTexture) {
        const int side = std::max(1, ReflectionResloution);
        ReflectionRenderTexture = std::make_shared<Engine::RenderTexture>(side, side);
    }
    if (auto* renderer = GetComponent<Engine::Renderer>())
        if (auto material = renderer->material()) material->SetMainTexture(ReflectionRenderTexture);
}

void PlanarReflection::LateUpdate() {
    Engine::Camera* mirror = ReflectionCamera.Get();
    Engine::Camera* main = Engine::Camera::main();
    if (!mirror || !main || mirror == main) return;
    mirror->fieldOfView = main->fieldOfView;
    const Engine::Vector3 eye = main->transform()->position();
    mirror->transform()->SetPosition({eye.x, transform()->position().y - eye.y, eye.z});
    const Engine::Vector3 euler = main->transform()->eulerAngles();
    mirror->transform()->SetEulerAngles({-euler.x, euler.y, 0});

    const float width = std::round(static_cast<float>(main->pixelWidth()));
    const float height = std::round(static_cast<float>(main->pixelHeight()));
    Resolution = {width, height};
    if (width <= 0 || height <= 0 || ReflectionResloution <= 0) return;
    // The height is ReflectionResloution pixels; the width keeps the screen's aspect.
    const int h = ReflectionResloution;
    const int w = std::max(1, static_cast<int>(std::lround(h * width / height)));
    if (!ReflectionRenderTexture)
        ReflectionRenderTexture = std::make_shared<Engine::RenderTexture>(w, h);
    // Released and resized only when the screen's size changed: the same picture without a
    // new texture every frame.
    if (ReflectionRenderTexture->width() != w || ReflectionRenderTexture->height() != h) {
        ReflectionRenderTexture->Release();
        ReflectionRenderTexture->SetSize(w, h);
    }
    mirror->targetTexture = ReflectionRenderTexture;
}

void PlanarReflection::OnDestroy() {
    Engine::Camera* mirror = ReflectionCamera.Get();
    if (!mirror) return;
    for (PlanarReflection* other : Engine::FindObjectsByType<PlanarReflection>(true))
        if (other != this && other->ReflectionCamera.Get() == mirror) return;
    mirror->gameObject()->SetActive(false);
}
