/*
 * Checks the clip's buffer rules, the WAV round trip, loading by resource name and the mixer's
 * output values. No sound device is opened: the mixer test calls Render itself on the test thread,
 * so each expected sample can be worked out by hand.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Copies by range, so the zero bytes inside a WAV header survive; building the string from a plain
// char pointer would stop at the first one.
std::string Bytes(const std::vector<uint8_t>& v) {
    return std::string(v.begin(), v.end());
}

TEST(AudioClip, DataFitsTheClipOrIsRefused) {
    auto clip = AudioClip::Create("stereo", 4, 2, 22050);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 4.0f / 22050);
    // Frame 2 of a stereo clip is float index 4, so these four values exactly fill the last two
    // frames.
    EXPECT_TRUE(clip->SetData({0.1f, 0.2f, 0.3f, 0.4f}, 2));
    // Index 4 plus 6 values is 10, more than the 8 floats the clip holds. A refused write changes
    // nothing, which the GetData comparison below confirms.
    EXPECT_FALSE(clip->SetData({1, 1, 1, 1, 1, 1}, 2));  // runs past the end
    EXPECT_FALSE(clip->SetData({1}, -1));
    // GetData fills no more than the vector's current size, so it is sized for the whole clip: 4
    // frames of 2 channels.
    std::vector<float> out(8);
    ASSERT_TRUE(clip->GetData(out));
    EXPECT_EQ(out, (std::vector<float>{0, 0, 0, 0, 0.1f, 0.2f, 0.3f, 0.4f}));
    // Zero channels and a 10 Hz rate each fall outside the ranges Create accepts.
    EXPECT_FALSE(AudioClip::Create("bad", 10, 0, 44100));
    EXPECT_FALSE(AudioClip::Create("bad", 10, 1, 10));

    // A playing snapshot is not changed by a later SetData.
    auto snapshot = clip->data();
    // Values outside [-1, 1] are stored as given; clamping happens when encoding.
    clip->SetData({9, 9}, 0);
    EXPECT_EQ((*snapshot)[0], 0.0f);
    EXPECT_EQ((*clip->data())[0], 9.0f);
}

TEST(AudioClip, WavRoundTripAndBadFiles) {
    auto tone = AudioClip::CreateTone("beep", 440, 0.25f, 44100, 0.5f);
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->samples(), 11025);
    auto back = AudioClip::FromWav("beep", Bytes(tone->EncodeToWav()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples(), tone->samples());
    EXPECT_EQ(back->channels(), 1);
    EXPECT_EQ(back->frequency(), 44100);
    float worst = 0, peak = 0;
    for (size_t i = 0; i < tone->data()->size(); ++i) {
        worst = std::max(worst, std::fabs((*tone->data())[i] - (*back->data())[i]));
        peak = std::max(peak, std::fabs((*back->data())[i]));
    }
    // The tone went through 16-bit integers, so samples may differ slightly; the bound is one and
    // a half 16-bit steps.
    EXPECT_LT(worst, 1.5f / 32767);
    EXPECT_NEAR(peak, 0.5f, 0.01f);

    // The RIFF and WAVE tags are in place, but no valid format chunk follows them.
    EXPECT_FALSE(AudioClip::FromWav("junk", "RIFF....WAVEnothing"));
    EXPECT_FALSE(AudioClip::FromWav("empty", ""));
    auto wav = tone->EncodeToWav();
    // EncodeToWav writes a 44-byte header, so 30 bytes end in the middle of the format chunk.
    wav.resize(30);  // cut inside the header
    EXPECT_FALSE(AudioClip::FromWav("cut", Bytes(wav)));
}

TEST(AudioClip, LoadsFromResourcesByName) {
    Testing::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/Audio");
    auto wav = AudioClip::CreateTone("x", 220, 0.1f, 22050)->EncodeToWav();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(dir.path() + "/Audio/knock1.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    const std::string previous = Resources::root();
    Resources::SetRoot(dir.path());
    auto clip = AudioClip::Load("Audio/knock1");
    auto missing = AudioClip::Load("Audio/none");
    // The root is restored before any assertion, because a failing ASSERT_TRUE leaves the test at
    // once and would leak the temporary root into later tests.
    Resources::SetRoot(previous);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Audio/knock1");
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 0.1f, 1e-3f);
    EXPECT_FALSE(missing);
}

TEST(AudioMixer, ResamplesMixesAndEndsVoices) {
    AudioMixer mixer(8000, 2);
    // A mono ramp at half the output rate: every other output frame is interpolated.
    std::vector<float> ramp{0.0f, 0.2f, 0.4f, 0.6f};
    auto samples = std::make_shared<const std::vector<float>>(ramp);
    // The step is 4000 / 8000 = 0.5 clip frames per output frame, so the 4-sample ramp lasts
    // exactly the 8 frames rendered below.
    uint64_t id = mixer.Start(samples, 1, 4000, 0, {1, 1, false, false});
    std::vector<float> out(16);
    // Output is interleaved stereo, so out[2] and out[3] are the left and right of frame 1.
    mixer.Render(out.data(), 8);
    const float h = AudioMixer::kHeadroom;  // quiet sums pass at the headroom's gain
    EXPECT_NEAR(out[0], 0.0f, 1e-6f);
    EXPECT_NEAR(out[2], 0.1f * h, 1e-6f);  // halfway between the first two samples
    EXPECT_NEAR(out[3], 0.1f * h, 1e-6f);  // mono goes to both channels
    EXPECT_NEAR(out[4], 0.2f * h, 1e-6f);
    EXPECT_FALSE(mixer.IsActive(id));  // played out
    EXPECT_EQ(mixer.activeVoices(), 0);

    // Pitch 2 plays at double speed; volume, master volume and pause scale or hold it.
    auto loud = std::make_shared<const std::vector<float>>(std::vector<float>(100, 1.0f));
    id = mixer.Start(loud, 1, 8000, 0, {0.5f, 2, true, false});
    mixer.SetMasterVolume(0.5f);
    mixer.Render(out.data(), 8);
    // Sample 1.0 times voice volume 0.5 times master volume 0.5.
    EXPECT_NEAR(out[0], 0.25f * h, 1e-6f);
    mixer.SetPaused(true);
    mixer.Render(out.data(), 8);
    // A paused mixer still clears the buffer, so the earlier samples do not remain in it.
    EXPECT_EQ(out[0], 0.0f);
    mixer.SetPaused(false);
    // Each call advances 8 frames at step 2, so 20 calls cover 320 clip frames and wrap the
    // 100-frame loop several times.
    for (int i = 0; i < 20; ++i) mixer.Render(out.data(), 8);
    EXPECT_TRUE(mixer.IsActive(id));  // looping
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsActive(id));

    // Sums over full scale are held at the limiter's ceiling.
    mixer.SetMasterVolume(1);
    mixer.Start(loud, 1, 8000, 0, {1, 1, false, false});
    mixer.Start(loud, 1, 8000, 0, {1, 1, false, false});
    mixer.Render(out.data(), 8);
    // The two voices add up to 2.0 before headroom. The limiter acts within the frame itself, so
    // even the first sample is already held down.
    EXPECT_NEAR(out[0], AudioMixer::kCeiling, 1e-6f);
}

}  // namespace
}  // namespace Engine
