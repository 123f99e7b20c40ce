#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {
class Renderer;
class Texture;
}  // namespace Engine

// Renders the character's variants to image files: every hair texture on the female then
// the male hair, then every skin texture, one screenshot each, written to
// "Screenshots/photoBooth_{n}.png" under the working directory. A developer tool in a
// scene of its own. Main thread only.
class CharacterPhotoBooth : public Engine::Component {
public:
    static constexpr float kStartDelay = 0.5f;

    // ---- authored ----
    Engine::Ref<Engine::GameObject> hairMale;
    Engine::Ref<Engine::GameObject> hairFemale;
    Engine::Ref<Engine::GameObject> skin;
    Engine::Ref<Engine::GameObject> shirt;
    std::vector<std::shared_ptr<Engine::Texture>> hairTextures;
    std::vector<std::shared_ptr<Engine::Texture>> skinTextures;
    std::shared_ptr<Engine::Texture> shirtTexture;
    float delayBetweenShots = 0.1f;

    // ---- state ----
    Engine::Ref<Engine::Renderer> hairMaleRenderer;
    Engine::Ref<Engine::Renderer> hairFemaleRenderer;
    Engine::Ref<Engine::Renderer> skinRenderer;
    Engine::Ref<Engine::Renderer> shirtRenderer;
    int screenshotCount = 0;

    static std::string ShotPath(int index);

    void Start() override;
    // Queues the capture of this frame's end to the next file.
    void TakeScreenshot();

private:
    Engine::Routine Shoot();
};
