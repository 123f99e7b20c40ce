/*
 * Plays effects and looping music through two separate sources, both gated by isSoundEnabled.
 * Awake prepares the music source, Start subscribes to settings changes, and OnSettingsChanged
 * keeps the flag and the sources in step. The named effect methods funnel into PlayEffect, which
 * drops the request when sound is off or a source or clip is unset.
 */
#include "game/shell/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/shell/PlayerInfos.h"

namespace {
Engine::Ref<AudioManager> instance;
constexpr float kMusicVolume = 0.1f;
}  // namespace

AudioManager* AudioManager::Instance() {
    if (!instance) instance = Engine::FindFirstObjectByType<AudioManager>();
    return instance.Get();
}

void AudioManager::Awake() {
    if (!instance) instance = this;
    if (musicAudioSource) {
        musicAudioSource->loop = true;
        musicAudioSource->volume = kMusicVolume;
    }
}

void AudioManager::Start() {
    if (PlayerInfos* infos = PlayerInfos::Instance()) {
        infos->onUpdateSettings.AddOnce(
            Engine::Delegate<void()>::Bind(this, &AudioManager::OnSettingsChanged));
        // Remembers which object holds the subscription, so OnDestroy removes it there and not
        // from whatever Instance() returns by then.
        subscribedTo_ = infos;
    }
    // Runs even without a PlayerInfos, in which case sound counts as enabled.
    OnSettingsChanged();
}

void AudioManager::OnDestroy() {
    if (PlayerInfos* infos = subscribedTo_.Get())
        infos->onUpdateSettings.Remove(
            Engine::Delegate<void()>::Bind(this, &AudioManager::OnSettingsChanged));
    // Only the cached instance clears the cache; another copy being destroyed leaves it alone.
    if (instance.Get() == this) instance = nullptr;
}

void AudioManager::OnSettingsChanged() {
    PlayerInfos* infos = PlayerInfos::Instance();
    isSoundEnabled = !infos || infos->GetSetting("Sound");
    // Switching sound off silences what is already playing too: the effect stops and the
    // music is muted, so it comes back when sound is switched on again.
    if (!isSoundEnabled && audioSource) audioSource->Stop();
    if (musicAudioSource) musicAudioSource->mute = !isSoundEnabled;
}

void AudioManager::PlayEffect(const Clip& clip) {
    if (!isSoundEnabled || !audioSource || !clip) return;
    audioSource->clip = clip;
    audioSource->Play();
}

void AudioManager::PlayAmbiantSound() {
    if (!isSoundEnabled || !musicAudioSource || !ambientSound) return;
    musicAudioSource->clip = ambientSound;
    musicAudioSource->loop = true;
    musicAudioSource->volume = kMusicVolume;
    musicAudioSource->Play();
}

void AudioManager::PlayMenuClicButtonSound() {
    PlayEffect(menuClicButtonSound);
}
void AudioManager::PlaySelectorClicSound() {
    PlayEffect(selectorClicSound);
}
void AudioManager::PlayOpeningLootBoxSound() {
    PlayEffect(openingLootBoxSound);
}
void AudioManager::PlayCrowdCheerSound(bool isStrike) {
    PlayEffect(isStrike ? strikeSound : spareSound);
}
void AudioManager::PlayStartGameSound() {
    PlayEffect(startGameSound);
}
void AudioManager::PlayMatchmakingSound() {
    PlayEffect(matchmakingSound);
}
void AudioManager::PlayMatchmakingDoneSound() {
    PlayEffect(matchmakingDoneSound);
}

AudioManager::Clip AudioManager::GetKnockSound() const {
    if (knockSounds.empty()) return nullptr;
    // The index relies on an exclusive upper bound: three clips need 0 to 2.
    return knockSounds[Engine::Random::Range(0, static_cast<int>(knockSounds.size()))];
}
