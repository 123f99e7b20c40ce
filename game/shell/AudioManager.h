#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine
class PlayerInfos;

// Sound effects and the ambient music, silent while the "Sound" setting is off. Effects
// share one source: a new effect cuts off the one playing.
class AudioManager : public Engine::Component {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    // The cached instance, else the first one found in the scene.
    static AudioManager* Instance();

    std::vector<Clip> knockSounds;
    std::vector<Clip> whooshSounds;
    Clip ballImpactSound;
    Clip ballRollingSound;
    Clip strikeSound;
    Clip spareSound;
    Clip ambientSound;
    Clip selectorClicSound;
    Clip openingLootBoxSound;
    Clip menuClicButtonSound;
    Clip startGameSound;
    Clip matchmakingSound;
    Clip matchmakingDoneSound;

    Engine::Ref<Engine::AudioSource> audioSource;       // effects
    Engine::Ref<Engine::AudioSource> musicAudioSource;  // music

    bool isSoundEnabled = true;
    bool IsSoundEnabled() const { return isSoundEnabled; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayAmbiantSound();
    void PlayMenuClicButtonSound();
    void PlaySelectorClicSound();
    void PlayOpeningLootBoxSound();
    void PlayCrowdCheerSound(bool isStrike);
    void PlayStartGameSound();
    void PlayMatchmakingSound();
    void PlayMatchmakingDoneSound();
    // A random knock clip (the pins play it); null when there is none.
    Clip GetKnockSound() const;

private:
    void PlayEffect(const Clip& clip);
    void OnSettingsChanged();
    Engine::Ref<PlayerInfos> subscribedTo_;
};
