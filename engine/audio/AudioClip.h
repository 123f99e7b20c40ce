#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// Sampled sound: interleaved float frames in [-1, 1]. Main thread only; a playing voice
// holds an immutable snapshot of the samples, so SetData never races the mixer.
class AudioClip : public Object {
public:
    // lengthSamples is in frames (one sample per channel each).
    static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples,
                                             int channels, int frequency);
    // A sine tone with short fades at both ends.
    static std::shared_ptr<AudioClip> CreateTone(const std::string& name, float hertz,
                                                 float seconds, int frequency = 44100,
                                                 float amplitude = 0.5f);
    // WAV bytes (PCM 8/16/32-bit or float, any rate and channel count); null with an error
    // log when they can't be read.
    static std::shared_ptr<AudioClip> FromWav(const std::string& name, const std::string& bytes);
    // A WAV under content/resources by name without extension (cached; null when absent).
    static std::shared_ptr<AudioClip> Load(const std::string& resourceName);
    static void RegisterResourceLoader();

    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    float length() const { return frequency_ > 0 ? float(samples_) / frequency_ : 0.0f; }

    // Writes interleaved data starting at frame offsetSamples; false when it does not fit.
    bool SetData(const std::vector<float>& data, int offsetSamples = 0);
    bool GetData(std::vector<float>& data, int offsetSamples = 0) const;
    std::shared_ptr<const std::vector<float>> data() const;

    // 16-bit PCM WAV bytes.
    std::vector<uint8_t> EncodeToWav() const;

private:
    AudioClip() = default;
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    std::shared_ptr<const std::vector<float>> data_;
};

}  // namespace Engine
