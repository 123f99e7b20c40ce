#include "app/Composition.h"

#include "engine/core/Engine.h"

namespace App {

void Compose(const AppOptions& options) {
    Engine::SceneManager::RegisterScene("Game", [] {});
    Engine::Debug::Log(std::string("Bowling starting") + (options.headless ? " (headless)" : ""));
}

std::string FirstScene() {
    return "Game";
}

void PumpPlatform() {}

void Teardown() {}

}  // namespace App
