/*
 * Plays haptic pulses after checking the player's setting. The light and soft levels first have to
 * win a time slot they share, while the other levels go straight to the setting. One component is
 * held in a file-level reference that Awake claims and OnDestroy gives up.
 */
#include "game/shell/VibrationManager.h"

#include "engine/audio/Haptics.h"
#include "engine/core/Engine.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"

namespace {
Engine::Ref<VibrationManager> instance;
}

VibrationManager* VibrationManager::Instance() {
    if (!instance) instance = Engine::FindFirstObjectByType<VibrationManager>();
    return instance.Get();
}

void VibrationManager::Awake() {
    // Instance() may have stored this very component before its Awake ran, so only a different
    // holder makes this one a duplicate.
    if (instance && instance.Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void VibrationManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the real holder.
    if (instance.Get() == this) instance = nullptr;
}

bool VibrationManager::TakeSlot() {
    const double now = Engine::Time::timeAsDouble();
    if (nextActionTime > now) return false;
    nextActionTime = now + vibrationPeriod;
    return true;
}

bool VibrationManager::VibrationsEnabled() const {
    PlayerInfos* infos = nullptr;
    GameManager* hub = gameManager ? gameManager.Get() : GameManager::Instance();
    if (hub) infos = hub->playerInfos.Get();
    if (!infos) infos = PlayerInfos::Instance();
    // Without the player's state nothing says vibrations are wanted.
    return infos && infos->IsVibrationEnabled();
}

void VibrationManager::Vibrate(int amplitude) const {
    Engine::Haptics::Vibrate(vibrationTime, amplitude);
}

void VibrationManager::LightVibration() {
    // The slot is taken before the setting is read, so a call with vibrations off still uses it
    // up.
    if (!TakeSlot() || !VibrationsEnabled()) return;
    Vibrate(65);
}

void VibrationManager::SoftVibration() {
    if (!TakeSlot() || !VibrationsEnabled()) return;
    Engine::Haptics::PlayPreset(Engine::HapticPreset::Soft);
}

void VibrationManager::MediumVibration() {
    if (VibrationsEnabled()) Vibrate(100);
}

void VibrationManager::HeavyVibration() {
    if (VibrationsEnabled()) Vibrate(200);
}

void VibrationManager::StandardVibration() {
    if (VibrationsEnabled()) Vibrate(50);
}

void VibrationManager::FailVibration() {
    (void)VibrationsEnabled();
}
