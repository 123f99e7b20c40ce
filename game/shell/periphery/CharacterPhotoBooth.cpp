/*
 * Dresses a character in one texture after another and queues a screenshot of each look. Start
 * resolves the renderers, puts on the first textures and, after a delay, launches the Shoot
 * coroutine, which changes one texture, calls TakeScreenshot and waits before the next change.
 * screenshotCount runs on across the three loops, so the file numbers follow the shooting order.
 */
#include "game/shell/periphery/CharacterPhotoBooth.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "game/shell/ActionScheduler.h"

namespace {

Engine::Renderer* RendererOf(Engine::GameObject* go) {
    return go ? go->GetComponent<Engine::Renderer>() : nullptr;
}

void Put(Engine::Renderer* renderer, const std::shared_ptr<Engine::Texture>& texture) {
    if (renderer) renderer->material()->SetMainTexture(texture);
}

void Show(Engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}

}  // namespace

std::string CharacterPhotoBooth::ShotPath(int index) {
    return "Screenshots/photoBooth_" + std::to_string(index) + ".png";
}

void CharacterPhotoBooth::Start() {
    hairMaleRenderer = RendererOf(hairMale.Get());
    hairFemaleRenderer = RendererOf(hairFemale.Get());
    skinRenderer = RendererOf(skin.Get());
    shirtRenderer = RendererOf(shirt.Get());
    if (!hairTextures.empty()) {
        Put(hairMaleRenderer.Get(), hairTextures.front());
        Put(hairFemaleRenderer.Get(), hairTextures.front());
    }
    if (!skinTextures.empty()) Put(skinRenderer.Get(), skinTextures.front());
    Put(shirtRenderer.Get(), shirtTexture);
    // The delayed call holds a Ref and tests it, so a booth destroyed during the delay starts no
    // coroutine.
    Engine::Ref<CharacterPhotoBooth> self(this);
    ActionScheduler::DelayedCall(kStartDelay, gameObject(), [self] {
        if (self) self->StartCoroutine(self->Shoot());
    });
}

void CharacterPhotoBooth::TakeScreenshot() {
    Engine::ScreenCapture::CaptureScreenshot(ShotPath(screenshotCount));
    ++screenshotCount;
}

Engine::Routine CharacterPhotoBooth::Shoot() {
    Show(hairFemale.Get(), true);
    Show(hairMale.Get(), false);
    for (const auto& texture : hairTextures) {
        Put(hairFemaleRenderer.Get(), texture);
        TakeScreenshot();
        // The capture is taken at the frame's end, so the wait keeps the next texture out of this
        // shot.
        co_await Engine::WaitForSeconds(delayBetweenShots);
    }
    Show(hairMale.Get(), true);
    Show(hairFemale.Get(), false);
    for (const auto& texture : hairTextures) {
        Put(hairMaleRenderer.Get(), texture);
        TakeScreenshot();
        co_await Engine::WaitForSeconds(delayBetweenShots);
    }
    // The male hair stays visible for the skin shots, back in its first texture.
    if (!hairTextures.empty()) Put(hairMaleRenderer.Get(), hairTextures.front());
    for (const auto& texture : skinTextures) {
        Put(skinRenderer.Get(), texture);
        TakeScreenshot();
        co_await Engine::WaitForSeconds(delayBetweenShots);
    }
}
