#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"

namespace Engine {
namespace {

// One voice of a scripted moment: a clip started at a frame with a volume.
struct Cue {
    std::string sound;
    int startFrame;
    float volume;
    bool loop = false;
};

// The match's loudest moment at the sounds' own rate (so the mixer steps one clip frame per
// output frame): the ball lands and rolls, the whole rack falls within a third of a second,
// the crowd cheers, over the music. Volumes as the game plays them.
std::vector<Cue> LoudestMoment() {
    constexpr int r = SoundSynth::kRate;
    std::vector<Cue> cues = {{"ambient", 0, 0.1f, true},
                             {"ballImpact", r / 10, 1.0f},
                             {"ballRolling", r / 10, 1.0f, true},
                             {"strike", r * 6 / 10, 1.0f}};
    for (int pin = 0; pin < 10; ++pin)
        cues.push_back({"knock" + std::to_string(1 + pin % 3), r / 2 + pin * r / 30, 0.8f});
    return cues;
}

std::map<std::string, std::shared_ptr<AudioClip>> Sounds() {
    std::map<std::string, std::shared_ptr<AudioClip>> sounds;
    for (const auto& s : SoundSynth::GameSounds()) sounds[s.file] = s.clip;
    return sounds;
}

// Renders the cues through a mixer, starting each at its frame.
std::vector<float> Render(AudioMixer& mixer, const std::vector<Cue>& cues, int frames) {
    auto sounds = Sounds();
    std::vector<float> out(static_cast<size_t>(frames) * mixer.channels());
    int at = 0;
    std::vector<Cue> pending = cues;
    std::sort(pending.begin(), pending.end(),
              [](const Cue& a, const Cue& b) { return a.startFrame < b.startFrame; });
    size_t next = 0;
    while (at < frames) {
        while (next < pending.size() && pending[next].startFrame <= at) {
            const Cue& c = pending[next++];
            const auto& clip = sounds.at(c.sound);
            mixer.Start(clip->data(), clip->channels(), clip->frequency(), 0,
                        {c.volume, 1, c.loop, false});
        }
        int until = next < pending.size() ? std::min(frames, pending[next].startFrame) : frames;
        until = std::min(until, at + 512);  // device-sized blocks
        mixer.Render(out.data() + static_cast<size_t>(at) * mixer.channels(), until - at);
        at = until;
    }
    return out;
}

// The plain sum of the cues, sample by sample: what the mix would be with no headroom,
// limiting or clipping.
std::vector<float> PlainSum(const std::vector<Cue>& cues, int frames) {
    auto sounds = Sounds();
    std::vector<float> sum(frames, 0.0f);
    for (const Cue& c : cues) {
        const auto& data = *sounds.at(c.sound)->data();
        for (int f = c.startFrame; f < frames; ++f) {
            size_t i = static_cast<size_t>(f - c.startFrame);
            if (i >= data.size()) {
                if (!c.loop) break;
                i %= data.size();
            }
            sum[f] += data[i] * c.volume;
        }
    }
    return sum;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return float(std::sqrt(sum / double(std::max<size_t>(1, samples.size()))));
}

float Decibels(float ratio) {
    return 20 * std::log10(ratio);
}

TEST(AudioMixer, TheLoudestMomentNeverReachesFullScaleAndKeepsItsLoudness) {
    const int frames = SoundSynth::kRate * 3;
    const auto cues = LoudestMoment();
    const float before = Peak(PlainSum(cues, frames));
    ASSERT_GT(before, 1.0f) << "the moment overflows a plain sum";

    AudioMixer mixer(SoundSynth::kRate, 1);
    const auto mixed = Render(mixer, cues, frames);
    const float peak = Peak(mixed);
    EXPECT_LT(peak, 1.0f);
    EXPECT_EQ(std::count_if(mixed.begin(), mixed.end(), [](float s) { return std::fabs(s) >= 1; }),
              0);
    // The plain sum overflows by about 4 dB, more than any mix under full scale can keep
    // within 3 dB of; what a listener heard was the clipped sum, whose peak was full scale.
    const float clipped = std::min(before, 1.0f);
    EXPECT_LT(std::fabs(Decibels(peak / clipped)), 3.0f)
        << "peak " << peak << " against " << clipped << " clipped, " << before << " before";
    // And the moment as a whole is about as loud as its plain sum.
    EXPECT_LT(std::fabs(Decibels(Rms(mixed) / Rms(PlainSum(cues, frames)))), 3.0f);
}

TEST(AudioMixer, QuietVoicesKeepTheirLevelAndLoudOnesKeepTheirBalance) {
    // One quiet sound alone passes at the headroom's fixed gain, shape unchanged.
    auto tone = AudioClip::CreateTone("tone", 440, 0.5f, 8000, 0.2f);
    AudioMixer quiet(8000, 1);
    quiet.Start(tone->data(), 1, 8000, 0, {1, 1, false, false});
    std::vector<float> a(4000);
    quiet.Render(a.data(), 4000);
    const auto& data = *tone->data();
    const float gain = a[1000] / data[1000];
    EXPECT_GT(gain, 0.7f);
    EXPECT_LE(gain, 1.0f);
    for (int f = 0; f < 4000; f += 37) EXPECT_NEAR(a[f], data[f] * gain, 1e-5f) << f;

    // Two loud voices in two channels: the limiter lowers both alike, so their ratio holds
    // while the sum stays under full scale.
    auto loud = AudioClip::CreateTone("loud", 440, 0.5f, 8000, 0.9f);
    AudioMixer stereo(8000, 2);
    for (int k = 0; k < 3; ++k) stereo.Start(loud->data(), 1, 8000, 0, {1, 1, false, false});
    std::vector<float> b(4000 * 2);
    stereo.Render(b.data(), 4000);
    EXPECT_LT(Peak(b), 1.0f);
    EXPECT_GT(Peak(b), 0.7f);
    for (int f = 500; f < 3500; f += 41) EXPECT_FLOAT_EQ(b[f * 2], b[f * 2 + 1]);
}

TEST(AudioMixer, TheLimiterLetsGoAfterTheLoudPart) {
    auto loud = AudioClip::CreateTone("loud", 300, 0.25f, 8000, 0.9f);
    auto soft = AudioClip::CreateTone("soft", 300, 3.0f, 8000, 0.1f);
    AudioMixer mixer(8000, 1);
    mixer.Start(soft->data(), 1, 8000, 0, {1, 1, false, false});
    for (int k = 0; k < 4; ++k) mixer.Start(loud->data(), 1, 8000, 0, {1, 1, false, false});
    std::vector<float> out(8000 * 3);
    mixer.Render(out.data(), static_cast<int>(out.size()));
    // Two seconds after the burst the soft tone is back at its plain level.
    const std::vector<float> tail(out.begin() + 8000 * 2, out.begin() + 8000 * 2 + 4000);
    AudioMixer alone(8000, 1);
    alone.Start(soft->data(), 1, 8000, 2.0, {1, 1, false, false});
    std::vector<float> reference(4000);
    alone.Render(reference.data(), 4000);
    EXPECT_NEAR(Peak(tail), Peak(reference), 0.01f);
}

}  // namespace
}  // namespace Engine
