#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameManager;

// Haptic feedback levels. Every level except FailVibration follows the player's
// "Vibrations" setting; the light and soft levels play at most once per vibrationPeriod of
// game time (so not at all while the game time stands still, after the first).
class VibrationManager : public Engine::Component {
public:
    // The first instance of the scene, else the first one found in the scene.
    static VibrationManager* Instance();

    float vibrationPeriod = 0.01f;  // seconds of game time
    int vibrationTime = 10;         // milliseconds
    // Game time before which the rate-limited levels do nothing.
    double nextActionTime = 0;
    // For the player state; the scene's hub when not set.
    Engine::Ref<GameManager> gameManager;

    void Awake() override;
    void OnDestroy() override;

    void LightVibration();     // amplitude 65, rate-limited
    void SoftVibration();      // the soft-impact preset, rate-limited
    void MediumVibration();    // amplitude 100
    void HeavyVibration();     // amplitude 200
    void StandardVibration();  // amplitude 50
    // Reads the setting and plays nothing.
    void FailVibration();

private:
    // Takes the rate-limit slot; false while the previous one still runs.
    bool TakeSlot();
    bool VibrationsEnabled() const;
    void Vibrate(int amplitude) const;
};
