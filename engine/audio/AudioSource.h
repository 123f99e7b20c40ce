#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class AudioClip;

// Plays clips in real (unscaled) time, audible or not: isPlaying and time follow the
// clock even on the silent null device. Pitch speeds playback up (0 to 3). Disabling the
// component stops it; a disabled source does not play.
class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy takes the settings, not what the original is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // Designer scenes switch it on where a sound starts by itself; off by default so a
    // source added in code stays quiet until told.
    bool playOnAwake = false;

    // Plays `clip` from the start (cutting off what the clip was playing; one-shots go on).
    void Play();
    void Stop();  // the clip and every one-shot
    void Pause();
    void UnPause();
    // Plays a clip over whatever plays, at volume x volumeScale; Stop ends it too.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    // True while the clip (not paused) or any one-shot is sounding.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return static_cast<float>(position_); }
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // Moves playback on by dt seconds (the hooks pass the unscaled frame step).
    void Advance(double dt);
    static void AdvanceAll();

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float volumeScale = 1;
        uint64_t mixerId = 0;
    };
    void StartMain(double at);
    void StopMain();
    void Track();
    float EffectivePitch() const;

    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
    uint64_t mainVoice_ = 0;
    std::vector<Voice> oneShots_;
};

}  // namespace Engine
