/*
 * Picks a random entry of `colors` in Start and writes it to the renderer's `_BaseColor`; without
 * a renderer or any colors the material stays untouched.
 */
#include "game/match/round/scenery/MaterialRandomColor.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void MaterialRandomColor::Start() {
    auto* renderer = GetComponent<Engine::Renderer>();
    if (!renderer || colors.empty()) return;
    const int i = Engine::Random::Range(0, static_cast<int>(colors.size()));
    if (auto material = renderer->material())
        material->SetColor("_BaseColor", colors[static_cast<size_t>(i)]);
}
