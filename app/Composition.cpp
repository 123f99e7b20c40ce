#include "app/Composition.h"

#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "vendor/android-plugins/AndroidPlugins.h"

namespace App {

void Compose(const AppOptions& options) {
    Engine::RegisterPhysicsHooks();
    // The Android runtime and the publisher's plug-ins stand in for the device's.
    Engine::Android::RegisterAndroidRuntime();
    Vendor::RegisterAndroidPlugins();
    Engine::Android::AndroidSettings::SetApplicationInfo(
        Engine::Android::AndroidSettings::FLAG_ALLOW_BACKUP,
        "com.zantry.identity.StickyIdBackupAgent");
    Engine::SceneManager::RegisterScene("Game", [] {});
    Engine::Debug::Log(std::string("Bowling starting") + (options.headless ? " (headless)" : ""));
}

std::string FirstScene() {
    return "Game";
}

void PumpPlatform() {}

void Teardown() {}

}  // namespace App
