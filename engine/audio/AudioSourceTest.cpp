/*
 * Drives audio sources through a stepped test world and checks their clock, looping, pausing,
 * one-shots, enabling and copying, mostly with the device closed so that the timing rests on the
 * sources alone. The fixture gives each test a new speaker without a clip, plus a one-second tone
 * to play on it. It also swaps in a log handler that records lines, through which tests check
 * warnings, errors and haptic requests.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Stores log lines so that tests can count them by type and by a fragment of the text; exceptions
// are kept under their what() message.
struct LogSink : ILogHandler {
    std::vector<std::pair<LogType, std::string>> lines;
    void LogFormat(LogType type, const Object*, const std::string& m) override {
        lines.push_back({type, m});
    }
    void LogException(const std::exception& e, const Object*) override {
        lines.push_back({LogType::Exception, e.what()});
    }
    int Count(LogType type, const std::string& fragment) const {
        int n = 0;
        for (const auto& [t, m] : lines)
            if (t == type && m.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAudioHooks();
        // A device left open by an earlier test would otherwise carry over into this one.
        AudioDevice::Close();
        sink = std::make_shared<LogSink>();
        previous = Debug::GetLogHandler();
        Debug::SetLogHandler(sink);
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        second = AudioClip::CreateTone("second", 440, 1.0f, 8000);
    }
    // The log handler, the listener's pause and the time scale are global and outlive the fixture,
    // so a value left changed would alter the next test.
    void TearDown() override {
        Debug::SetLogHandler(previous);
        AudioListener::pause = false;
        Time::SetTimeScale(1);
    }
    Testing::TestWorld world;
    std::shared_ptr<LogSink> sink;
    std::shared_ptr<ILogHandler> previous;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> second;
};

TEST_F(Audio, TimingFollowsTheClockOnTheSilentDevice) {
    EXPECT_FALSE(AudioDevice::isOpen());
    EXPECT_EQ(AudioDevice::deviceName(), "null");
    source->clip = second;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world.Advance(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    EXPECT_TRUE(source->isPlaying());
    // Together 1.05 s, just past the end of the 1 s tone. Finishing resets the position, hence the
    // exact 0 below.
    world.Advance(0.55f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    // Audio runs in real time: a frozen game (time scale 0) does not hold it.
    Time::SetTimeScale(0);
    source->pitch = 2;  // twice as fast: done in half a second
    source->Play();
    // At pitch 2 this puts the clip at 0.8 s, still inside it; the further 0.15 s brings it to 1.1
    // s, past the end.
    world.Advance(0.4f);
    EXPECT_TRUE(source->isPlaying());
    world.Advance(0.15f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, LoopPauseStopAndRestart) {
    source->clip = second;
    source->loop = true;
    source->Play();
    // Two full loops and a quarter: the position wraps to 0.25 s.
    world.Advance(2.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.03f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    const float held = source->time();
    // A paused source's position is not touched at all, so exact equality holds.
    world.Advance(0.5f);
    EXPECT_EQ(source->time(), held);
    source->UnPause();
    world.Advance(0.1f);
    EXPECT_GT(source->time(), held);

    source->Play();  // restarts from the beginning
    EXPECT_EQ(source->time(), 0.0f);
    // Seeking to 0.9 s and then advancing 0.15 s crosses the end at 1 s, and with loop now off the
    // clip finishes instead of wrapping.
    source->SetTime(0.9f);
    source->loop = false;
    world.Advance(0.15f);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // The listener's pause (and the application's) holds every source.
    source->Play();
    AudioListener::pause = true;
    // The global pause makes the time step 0 but leaves the source's own paused flag alone. The
    // source therefore still reports playing, and none of these 2 s count towards its end.
    world.Advance(2.0f);
    EXPECT_TRUE(source->isPlaying());
    AudioListener::pause = false;
    world.Advance(1.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, OneShotsOverlapTheClipAndStopEndsThem) {
    auto knock = AudioClip::CreateTone("knock", 200, 0.3f, 8000);
    source->PlayOneShot(knock, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // The knock lasts 0.3 s, so it has ended by now and was the only thing sounding.
    world.Advance(0.35f);
    EXPECT_FALSE(source->isPlaying());

    source->clip = second;
    source->Play();
    source->PlayOneShot(knock);
    source->PlayOneShot(knock);
    source->Play();  // a new effect cuts the clip, not the one-shots
    world.Advance(0.1f);
    EXPECT_TRUE(source->isPlaying());
    // One surviving one-shot would keep isPlaying true, so the check below proves that the clip
    // and both knocks ended.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(nullptr);
    EXPECT_EQ(sink->Count(LogType::Error, "null audio clip"), 1);
}

TEST_F(Audio, DisabledSourcesAreSilentAndCopiesStartQuiet) {
    source->clip = second;
    source->Play();
    source->SetEnabled(false);  // switching it off stops it
    EXPECT_FALSE(source->isPlaying());
    // Ignored with a warning, the single one counted below; the Play before the source was
    // switched off logged none.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(sink->Count(LogType::Warning, "Can not play a disabled audio source"), 1);
    source->SetEnabled(true);

    source->Play();
    // The original is playing while it is copied, which shows that the copy takes the clip and the
    // settings but not the playback.
    GameObject* copy =
        Templates::Instantiate(source->gameObject(), Vector3::zero(), Quaternion::identity());
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->clip, second);
    EXPECT_FALSE(copied->isPlaying());

    // Play on awake, when a designer asks for it.
    AudioSource* ambient = nullptr;
    {
        // The source stays quiet inside the scope and starts when it closes, by which time the
        // clip, playOnAwake and the other settings are in place for OnEnable to read.
        World::BuildScope scope;
        ambient = GameObject::Create("music")->AddComponent<AudioSource>();
        ambient->clip = second;
        ambient->playOnAwake = true;
        ambient->loop = true;
        ambient->volume = 0.1f;
        EXPECT_FALSE(ambient->isPlaying());
    }
    EXPECT_TRUE(ambient->isPlaying());
}

TEST_F(Audio, RealDeviceMixesWhatSourcesPlay) {
    if (!AudioDevice::Open("dummy")) GTEST_SKIP() << "SDL's dummy audio driver is missing";
    EXPECT_TRUE(AudioDevice::isOpen());
    source->clip = second;
    source->loop = true;
    source->Play();
    EXPECT_GE(AudioDevice::mixer().activeVoices(), 1);
    source->Stop();
    // Checked without a world step in between: Stop removes the voice from the mixer directly.
    EXPECT_EQ(AudioDevice::mixer().activeVoices(), 0);
    source->Play();
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::isOpen());
    // isPlaying follows the source's own clock, so losing the device does not end the looping
    // clip.
    world.Step();  // playing on without the device is fine
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, MediaVolumeIsAPercentage) {
    EXPECT_EQ(AudioDevice::mediaVolume(), 100);
    AudioDevice::SetMediaVolume(250);
    EXPECT_EQ(AudioDevice::mediaVolume(), 100);
    AudioDevice::SetMediaVolume(-3);
    EXPECT_EQ(AudioDevice::mediaVolume(), 0);
    // Leaves the volume at the value this test expects on entry.
    AudioDevice::SetMediaVolume(100);
}

TEST_F(Audio, HapticsAreLoggedAndCounted) {
    // Counts and history are shared by the whole process, so requests from earlier tests must be
    // cleared first.
    Haptics::ResetCounters();
    Haptics::Vibrate(10, 65);
    Haptics::Vibrate(10, 900);
    Haptics::PlayPreset(HapticPreset::Soft);
    Haptics::PlayPreset(HapticPreset::Soft);
    EXPECT_EQ(Haptics::vibrationCount(), 2);
    EXPECT_EQ(Haptics::presetCount(HapticPreset::Soft), 2);
    EXPECT_EQ(Haptics::presetCount(HapticPreset::Heavy), 0);
    // Two vibrations and two presets share one history, in the order they were made; index 1 is
    // the vibration asked for at 900.
    ASSERT_EQ(Haptics::history().size(), 4u);
    EXPECT_EQ(Haptics::history()[1].amplitude, 255);  // clamped to the device range
    EXPECT_EQ(sink->Count(LogType::Log, "Vibrate 10 ms at amplitude 65"), 1);
    EXPECT_EQ(sink->Count(LogType::Log, "Haptic preset Soft"), 2);
    Haptics::ResetCounters();
    EXPECT_EQ(Haptics::vibrationCount(), 0);
}

}  // namespace
}  // namespace Engine
