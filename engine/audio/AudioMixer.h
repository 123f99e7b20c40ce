#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

// Sums voices into interleaved float output at the device rate: linear resampling with
// pitch, per-voice volume, a master volume, pause. The sum keeps some headroom and passes a
// limiter on the master, so many loud voices at once never clip. The main thread starts,
// updates and stops voices; the audio thread calls Render. Both take the same short lock.
class AudioMixer {
public:
    // Fixed gain on the sum, the limiter's ceiling (never reached by any sample) and the
    // time constant of its recovery, in seconds.
    static constexpr float kHeadroom = 0.8f;
    static constexpr float kCeiling = 0.95f;
    static constexpr float kLimiterRelease = 0.15f;

    struct VoiceParams {
        float volume = 1;  // 0..1, mute folded in
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    AudioMixer(int sampleRate = 48000, int channels = 2);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    // Returns a voice id (never 0). startSeconds is the position in the clip.
    uint64_t Start(std::shared_ptr<const std::vector<float>> samples, int clipChannels,
                   int clipRate, double startSeconds, VoiceParams params);
    void Update(uint64_t voice, VoiceParams params);
    void Stop(uint64_t voice);
    void StopAll();
    bool IsActive(uint64_t voice) const;
    int activeVoices() const;

    void SetMasterVolume(float volume);
    void SetPaused(bool paused);

    // Writes `frames` frames (frames x channels floats), replacing what is there.
    void Render(float* out, int frames);

private:
    struct Voice {
        uint64_t id;
        std::shared_ptr<const std::vector<float>> samples;
        int channels;
        double step;      // clip frames per output frame at pitch 1
        double position;  // in clip frames
        VoiceParams params;
    };

    void Limit(float* out, int frames);

    int sampleRate_;
    int channels_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    uint64_t nextId_ = 1;
    float master_ = 1;
    bool paused_ = false;
    float limiterGain_ = 1;  // audio thread only
};

}  // namespace Engine
