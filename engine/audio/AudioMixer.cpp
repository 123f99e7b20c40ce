/*
 * Mixes voices into one interleaved float stream, resampling each from its clip's rate to the
 * output rate. Control calls add, change or remove entries in the voice list by id, and Render
 * walks that list, sums the voices, drops the finished ones and passes the sum to Limit. The audio
 * thread renders while other threads control, so the methods that touch voices or settings hold
 * the same mutex.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// The rate is kept at 1 or more because Start divides by it.
AudioMixer::AudioMixer(int sampleRate, int channels)
    : sampleRate_(std::max(1, sampleRate)), channels_(std::clamp(channels, 1, 8)) {}

uint64_t AudioMixer::Start(std::shared_ptr<const std::vector<float>> samples, int clipChannels,
                           int clipRate, double startSeconds, VoiceParams params) {
    std::lock_guard<std::mutex> lock(mutex_);
    Voice v;
    v.id = nextId_++;
    v.samples = std::move(samples);
    v.channels = std::max(1, clipChannels);
    // Clip frames to advance per output frame: a 44100 Hz clip on a 48000 Hz mixer moves 0.91875
    // frames at a time.
    v.step = double(std::max(1, clipRate)) / sampleRate_;
    v.position = std::max(0.0, startSeconds) * clipRate;
    v.params = params;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// An id whose voice has already ended matches nothing, so late calls do no harm; Stop behaves the
// same way.
void AudioMixer::Update(uint64_t voice, VoiceParams params) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& v : voices_)
        if (v.id == voice) v.params = params;
}

void AudioMixer::Stop(uint64_t voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::StopAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    // nextId_ is not reset, so an id from before this call cannot match a later voice.
    voices_.clear();
}

bool AudioMixer::IsActive(uint64_t voice) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& v : voices_)
        if (v.id == voice) return true;
    return false;
}

int AudioMixer::activeVoices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(voices_.size());
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::SetPaused(bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = paused;
}

void AudioMixer::Render(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * channels_, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    // Positions do not move while paused, so voices resume where they were.
    if (paused_) return;
    for (auto& v : voices_) {
        if (v.params.paused || !v.samples) continue;
        const auto& s = *v.samples;
        const double length = double(s.size() / v.channels);
        // With no whole frame to read, going on would take fmod by zero and index an empty buffer.
        if (length < 1) {
            v.position = 1e300;
            continue;
        }
        // A negative pitch counts as 0: the voice stays active and repeats its current position.
        const double step = v.step * std::max(0.0f, v.params.pitch);
        const float gain = v.params.volume * master_;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= length) {
                if (!v.params.loop) break;
                // fmod keeps the fraction, so a 4-frame loop at position 4.5 goes on from 0.5
                // without a timing jump.
                v.position = std::fmod(v.position, length);
            }
            const size_t i0 = static_cast<size_t>(v.position);
            // The last frame blends towards the first when looping, which keeps the seam smooth;
            // otherwise it blends with itself, so nothing past the end is read.
            const size_t i1 = i0 + 1 < length ? i0 + 1 : (v.params.loop ? 0 : i0);
            const float t = float(v.position - double(i0));
            for (int c = 0; c < channels_; ++c) {
                // Mono clips go to every channel; extra clip channels fold onto the last.
                const int cc = std::min(c, v.channels - 1);
                const float a = s[i0 * v.channels + cc], b = s[i1 * v.channels + cc];
                out[f * channels_ + c] += (a + (b - a) * t) * gain;
            }
            v.position += step;
        }
    }
    // A voice goes in the same Render that plays its last frame, so IsActive turns false right
    // away. Looping voices stay until stopped.
    std::erase_if(voices_, [](const Voice& v) {
        return !v.params.loop && v.samples && v.position >= double(v.samples->size() / v.channels);
    });
    Limit(out, frames);
}

// Expects the mutex to be held, as limiterGain_ carries over from one Render to the next; without
// that the gain would jump at buffer edges.
void AudioMixer::Limit(float* out, int frames) {
    // One gain for all channels, so the mix keeps its balance while it is held down. It
    // falls at once to what keeps a frame under the ceiling and recovers smoothly.
    const float release = 1.0f - std::exp(-1.0f / (kLimiterRelease * float(sampleRate_)));
    for (int f = 0; f < frames; ++f) {
        float* frame = out + static_cast<size_t>(f) * channels_;
        float peak = 0;
        for (int c = 0; c < channels_; ++c) {
            frame[c] *= kHeadroom;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        limiterGain_ += (1.0f - limiterGain_) * release;
        // Recovery comes first and the cut last, so a frame cannot leave above the ceiling: a peak
        // of twice kCeiling gets a gain of 0.5.
        if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
        for (int c = 0; c < channels_; ++c) frame[c] *= limiterGain_;
    }
}

}  // namespace Engine
