#pragma once

#include <string>

namespace Engine {

// A lane with a rolling ball and ten pins under a camera and a sun: what the window shows
// before the game's own scenes exist.
void BuildRenderTestScene();
// Registers it with the scene manager under `name`.
void RegisterRenderTestScene(const std::string& name = "EngineTestScene");

}  // namespace Engine
