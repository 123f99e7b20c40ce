#include "app/Composition.h"

#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/render/RenderTestScene.h"
#include "engine/render/ScreenCapture.h"
#include "vendor/android-plugins/AndroidPlugins.h"

namespace App {

namespace {
bool windowed = false;
}

void Compose(const AppOptions& options) {
    Engine::RegisterPhysicsHooks();
    Engine::RegisterRenderHooks();
    Engine::RegisterAudioHooks();

    // The Android runtime and the publisher's plug-ins stand in for the device's.
    Engine::Android::RegisterAndroidRuntime();
    Vendor::RegisterAndroidPlugins();
    Engine::Android::AndroidSettings::SetApplicationInfo(
        Engine::Android::AndroidSettings::FLAG_ALLOW_BACKUP,
        "com.zantry.identity.StickyIdBackupAgent");

    Engine::RegisterRenderTestScene("EngineTestScene");

    if (!options.headless) {
        windowed = Engine::Render::OpenWindow();
        if (windowed)
            Engine::AudioDevice::Open();
        else
            Engine::Debug::LogWarning("No window could be opened; running headless");
    }
    Engine::Debug::Log(std::string("Bowling starting") + (windowed ? "" : " (headless)"));
}

std::string FirstScene() {
    return "EngineTestScene";
}

bool IsWindowed() {
    return windowed;
}

void PumpPlatform() {
    if (!windowed) return;
    for (const auto& e : Engine::Render::PollWindowEvents()) Engine::Render::ApplyToPlayer(e);
}

void Teardown() {
    Engine::ScreenCapture::WaitForPendingWrites();
    Engine::AudioDevice::Close();
    Engine::Render::Shutdown();
}

}  // namespace App
