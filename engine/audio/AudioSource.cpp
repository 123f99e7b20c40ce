/*
 * Keeps a playback clock for each source and mirrors it into voices of the device's mixer.
 * Starting a clip or a one-shot puts the source on a shared active list. AdvanceAll walks that
 * list each frame, and Advance moves the positions by the time step times pitch, then sends
 * volume, pitch and pause to the mixer. The clock decides when a sound ends, so with no device
 * open the mixer ids stay 0 and the timing is the same.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Engine {

float AudioListener::volume = 1.0f;
bool AudioListener::pause = false;

namespace {
// Sources with something under way, advanced once a frame.
std::vector<Ref<AudioSource>>& Active() {
    static std::vector<Ref<AudioSource>> v;
    return v;
}
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

// The mixer keeps its own voices, so without these stops a looping one would sound on with no
// source left to end it.
AudioSource::~AudioSource() {
    StopMain();
    for (auto& v : oneShots_)
        if (v.mixerId) AudioDevice::mixer().Stop(v.mixerId);
}

float AudioSource::EffectivePitch() const {
    // A negative pitch becomes 0, which holds the position still instead of playing backwards.
    return std::clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::Track() {
    auto& a = Active();
    // A second entry for the same source would advance it twice a frame and run its clock at
    // double speed.
    for (auto& r : a)
        if (r.Get() == this) return;
    a.push_back(Ref<AudioSource>(this));
}

void AudioSource::StartMain(double at) {
    // The old voice must go first: mainVoice_ holds a single id, and overwriting it would leave
    // the earlier voice out of reach.
    StopMain();
    position_ = at;
    playing_ = true;
    paused_ = false;
    if (AudioDevice::isOpen())
        mainVoice_ = AudioDevice::mixer().Start(
            clip->data(), clip->channels(), clip->frequency(), at,
            {mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f), EffectivePitch(), loop, false});
    Track();
}

// Leaves position_ as it is, so callers that want a rewind set it themselves, after this call.
void AudioSource::StopMain() {
    if (mainVoice_) AudioDevice::mixer().Stop(mainVoice_);
    mainVoice_ = 0;
    playing_ = false;
    paused_ = false;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source", this);
        return;
    }
    if (!clip) return;
    StartMain(0);
}

void AudioSource::Stop() {
    StopMain();
    position_ = 0;
    for (auto& v : oneShots_)
        if (v.mixerId) AudioDevice::mixer().Stop(v.mixerId);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (!playing_) return;
    paused_ = true;
    // Sent at once, so the voice falls silent without waiting for the next Advance.
    if (mainVoice_)
        AudioDevice::mixer().Update(mainVoice_,
                                    {mute ? 0.0f : volume, EffectivePitch(), loop, true});
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // AdvanceAll drops a paused source that has no one-shots, so it has to be listed again here.
    // The mixer voice resumes at the next Advance, which sends the cleared flag.
    if (playing_) Track();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source", this);
        return;
    }
    if (!oneShot) {
        Debug::LogError("PlayOneShot was called with a null audio clip", this);
        return;
    }
    Voice v;
    v.clip = std::move(oneShot);
    v.volumeScale = std::max(0.0f, volumeScale);
    if (AudioDevice::isOpen())
        v.mixerId = AudioDevice::mixer().Start(
            v.clip->data(), v.clip->channels(), v.clip->frequency(), 0,
            {mute ? 0.0f : std::clamp(volume * v.volumeScale, 0.0f, 1.0f), EffectivePitch(), false,
             false});
    oneShots_.push_back(std::move(v));
    Track();
}

bool AudioSource::isPlaying() const {
    return (playing_ && !paused_) || !oneShots_.empty();
}

void AudioSource::SetTime(float seconds) {
    const double len = clip ? clip->length() : 0.0;
    // With no clip the length is 0, so any requested time becomes 0.
    const double at = std::clamp(double(seconds), 0.0, len);
    if (playing_) {
        // StartMain clears paused_, so the state is saved and put back; seeking a paused source
        // leaves it paused.
        const bool wasPaused = paused_;
        StartMain(at);
        if (wasPaused) Pause();
    } else {
        position_ = at;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(double dt) {
    const float p = EffectivePitch();
    if (playing_ && !paused_ && clip) {
        position_ += dt * p;
        const double len = clip->length();
        if (position_ >= len) {
            if (loop && len > 0) {
                // The remainder keeps the overshoot: a 1 s clip at 2.25 s goes on from 0.25 s, not
                // from 0.
                position_ = std::fmod(position_, len);
            } else {
                // This also zeroes mainVoice_, so the update below skips the voice that has just
                // ended.
                StopMain();
                position_ = 0;
            }
        }
    }
    if (mainVoice_)
        AudioDevice::mixer().Update(
            mainVoice_, {mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f), p, loop, paused_});
    for (auto& v : oneShots_) {
        v.position += dt * p;
        if (v.mixerId)
            AudioDevice::mixer().Update(
                v.mixerId,
                {mute ? 0.0f : std::clamp(volume * v.volumeScale, 0.0f, 1.0f), p, false, false});
    }
    std::erase_if(oneShots_, [](const Voice& v) {
        if (v.position < v.clip->length()) return false;
        if (v.mixerId) AudioDevice::mixer().Stop(v.mixerId);
        return true;
    });
}

void AudioSource::AdvanceAll() {
    const bool paused = AudioListener::pause || Application::isPaused();
    AudioDevice::mixer().SetPaused(paused);
    AudioDevice::mixer().SetMasterVolume(AudioListener::volume);
    // While paused, Advance still runs with a step of 0, so volume and pitch changes reach the
    // mixer although no position moves.
    const double dt = paused ? 0.0 : Time::unscaledDeltaTime();
    // Track may append to the shared list during the loop and reallocate it, so the loop walks a
    // copy.
    auto list = Active();  // a source may start another while advancing
    for (auto& r : list)
        if (AudioSource* s = r.Get()) s->Advance(dt);
    std::erase_if(Active(), [](const Ref<AudioSource>& r) {
        return !r || (!(r->playing_ && !r->paused_) && r->oneShots_.empty());
    });
}

}  // namespace Engine
