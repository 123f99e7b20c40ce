/*
 * Tests the sound, vibration and text services on top of a real PlayerInfos or temporary files,
 * and two text helpers on their own. For sound and vibration, a test changes a saved setting and
 * checks what the audio sources or the haptics history show, with frames stepped by hand to
 * control game time. The localizer tests write small locale files into a temporary resource folder
 * and override the system language, so the machine's own language plays no part.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/localization/LocalizationSettings.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/Utils.h"
#include "game/shell/VibrationManager.h"

namespace {

using Engine::GameObject;
using Engine::HapticPreset;
using Engine::Haptics;

class AudioManagerTest : public ShellTesting::ShellTest {
protected:
    AudioManagerTest() {
        // Created first, so that the manager finds the settings when it starts.
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        Engine::World::BuildScope scope;  // designer values first, as in a scene
        GameObject* go = GameObject::Create("AudioManager");
        audio = go->AddComponent<AudioManager>();
        effects = go->AddComponent<Engine::AudioSource>();
        music = go->AddComponent<Engine::AudioSource>();
        audio->audioSource = effects;
        audio->musicAudioSource = music;
        // Generated tones spare the tests any audio files. No frame is stepped between playing and
        // checking, so half a second is long enough for the click to be still playing.
        audio->menuClicButtonSound = Engine::AudioClip::CreateTone("click", 880, 0.5f);
        audio->ambientSound = Engine::AudioClip::CreateTone("ambient", 220, 5.0f);
    }
    void SetUp() override { world.Step(); }  // Start: reads the setting and subscribes
    PlayerInfos* infos = nullptr;
    AudioManager* audio = nullptr;
    Engine::AudioSource* effects = nullptr;
    Engine::AudioSource* music = nullptr;
};

TEST_F(AudioManagerTest, SoundOffSilencesEverythingAndOnAgainAppliesWithoutAReload) {
    // The fixture sets neither the loop nor the volume, so both values come from the manager's
    // start.
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.1f);
    audio->PlayAmbiantSound();
    audio->PlayMenuClicButtonSound();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(effects->isPlaying());

    // Switching sound off stops the effect and silences the music at once.
    infos->SetSetting("Sound", false);
    EXPECT_FALSE(audio->IsSoundEnabled());
    EXPECT_FALSE(effects->isPlaying());
    // The music is muted while the effect is stopped, which is why the two are checked through
    // different properties.
    EXPECT_TRUE(music->mute);
    audio->PlayMenuClicButtonSound();
    EXPECT_FALSE(effects->isPlaying());

    infos->SetSetting("Sound", true);
    EXPECT_FALSE(music->mute);
    audio->PlayMenuClicButtonSound();
    EXPECT_TRUE(effects->isPlaying());
    // The click is played as the source's own clip, so it can be recognised there.
    EXPECT_EQ(effects->clip, audio->menuClicButtonSound);
}

TEST_F(AudioManagerTest, ASoundSettingSavedOffIsReadAtStart) {
    // Changed before the second manager exists, so no event can tell it; it has to read the saved
    // value when it starts.
    infos->SetSetting("Sound", false);
    GameObject* go = GameObject::Create("Second");
    auto* second = go->AddComponent<AudioManager>();
    // Given no music source and no ambient sound, so this manager's start also has to cope without
    // them.
    second->audioSource = go->AddComponent<Engine::AudioSource>();
    second->menuClicButtonSound = audio->menuClicButtonSound;
    world.Step();
    EXPECT_FALSE(second->IsSoundEnabled());
    second->PlayMenuClicButtonSound();
    EXPECT_FALSE(second->audioSource->isPlaying());
}

class VibrationManagerTest : public ShellTesting::ShellTest {
protected:
    VibrationManagerTest() {
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        vibrations = GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
        // Clears the counts kept outside the scene, so what earlier tests played is not counted
        // here.
        Haptics::ResetCounters();
        world.Step();
    }
    PlayerInfos* infos = nullptr;
    VibrationManager* vibrations = nullptr;
};

TEST_F(VibrationManagerTest, EveryLevelFollowsTheVibrationsSettingButTheNoOp) {
    struct Case {
        const char* name;
        // A pointer to the member function lets one table drive all the levels on the same
        // manager.
        void (VibrationManager::*level)();
        int amplitude;  // -1: the soft preset; 0: nothing
    };
    const std::vector<Case> cases = {
        {"light", &VibrationManager::LightVibration, 65},
        {"soft", &VibrationManager::SoftVibration, -1},
        {"medium", &VibrationManager::MediumVibration, 100},
        {"heavy", &VibrationManager::HeavyVibration, 200},
        {"standard", &VibrationManager::StandardVibration, 50},
        {"fail", &VibrationManager::FailVibration, 0},
    };
    // Both values are written explicitly, because a first launch already stores vibrations as off.
    for (bool enabled : {false, true}) {
        infos->SetSetting("Vibrations", enabled);
        for (const auto& c : cases) {
            // With the history emptied for each case, it can hold only what this one call played.
            Haptics::ResetCounters();
            world.Step();  // past the rate limit
            (vibrations->*c.level)();
            const auto& history = Haptics::history();
            // Silence has two causes here: the setting is off, or the level plays nothing even
            // when it is on.
            if (!enabled || c.amplitude == 0) {
                EXPECT_TRUE(history.empty()) << c.name << " enabled=" << enabled;
                continue;
            }
            // Asserted, because the lines below read the first entry.
            ASSERT_EQ(history.size(), 1u) << c.name;
            if (c.amplitude < 0) {
                EXPECT_TRUE(history[0].preset);
                EXPECT_EQ(history[0].kind, HapticPreset::Soft);
            } else {
                // The levels with an amplitude share a length of 10 ms and differ only in
                // strength.
                EXPECT_EQ(history[0].milliseconds, 10) << c.name;
                EXPECT_EQ(history[0].amplitude, c.amplitude) << c.name;
            }
        }
    }
}

TEST_F(VibrationManagerTest, LightAndSoftPlayOncePerPeriodOfGameTime) {
    infos->SetSetting("Vibrations", true);
    vibrations->LightVibration();
    vibrations->LightVibration();  // same game time
    EXPECT_EQ(Haptics::vibrationCount(), 1);
    // Together with the 6 ms step below, this puts the third call 11 ms after the one that played:
    // 5 ms is too early, 11 ms is enough.
    world.Step(1, 0.005f);
    vibrations->LightVibration();  // 5 ms later: still inside the period
    EXPECT_EQ(Haptics::vibrationCount(), 1);
    world.Step(1, 0.006f);
    vibrations->LightVibration();
    EXPECT_EQ(Haptics::vibrationCount(), 2);

    // Frozen game time: only the first call of the freeze plays.
    world.Step();
    // From here frames still run but game time stands still, so the limit cannot expire.
    Engine::Time::SetTimeScale(0);
    world.Step();
    vibrations->LightVibration();
    world.Step(10);
    vibrations->LightVibration();
    // Two played before the freeze and one during it. The ten frames in between bring no game
    // time, so the second call is dropped.
    EXPECT_EQ(Haptics::vibrationCount(), 3);
    // The time scale is global, so it has to be restored before the next part, which needs time to
    // pass.
    Engine::Time::SetTimeScale(1);

    // The soft level takes its slot even with the setting off.
    world.Step();
    infos->SetSetting("Vibrations", false);
    vibrations->SoftVibration();
    infos->SetSetting("Vibrations", true);
    vibrations->SoftVibration();
    // Both calls fall on the same game time: the setting silences the first, and the slot it took
    // blocks the second although the setting is on again.
    EXPECT_EQ(Haptics::presetCount(HapticPreset::Soft), 0);
    world.Step();
    vibrations->SoftVibration();
    EXPECT_EQ(Haptics::presetCount(HapticPreset::Soft), 1);
}

TEST_F(VibrationManagerTest, ASecondManagerDestroysItself) {
    GameObject::Create("Extra")->AddComponent<VibrationManager>();
    // Gives the extra manager's removal a frame to take effect before the lookup by name.
    world.Step();
    EXPECT_EQ(VibrationManager::Instance(), vibrations);
    EXPECT_EQ(GameObject::Find("Extra"), nullptr);
}

namespace fs = std::filesystem;

class LocalizerTest : public ShellTesting::ShellTest {
protected:
    LocalizerTest() {
        // The resource root is shared by the whole process, so it is kept here and put back in the
        // destructor.
        oldRoot = Engine::Resources::root();
        Engine::Resources::SetRoot(dir.path());
        fs::create_directories(fs::path(dir.path()) / "Localization");
        // Comes after the change of root, so that locales found under the old one are forgotten.
        Engine::Localization::LocalizationSettings::Reset();
    }
    ~LocalizerTest() override {
        // Drops the temporary locales, so tests that follow do not see them once the folder is
        // gone.
        Engine::Localization::LocalizationSettings::Reset();
        Engine::Resources::SetRoot(oldRoot);
    }
    // Writes one locale file with a single table, "Game". `entries` is pasted in as the inside of
    // a JSON object, so it needs its own quotes and commas but no braces.
    void WriteLocale(const std::string& code, const std::string& entries) {
        std::ofstream(fs::path(dir.path()) / "Localization" / (code + ".json"))
            << R"({"name": ")" << code << R"(", "tables": {"Game": {)" << entries << "}}}";
    }
    Engine::Testing::TempDir dir;
    std::string oldRoot;
};

TEST_F(LocalizerTest, LooksUpAndFormatsEntriesAndAMissingKeyGivesTheEmptyText) {
    WriteLocale("en", R"("Lootbox.Bag": "{0} Bag", "League.League": "League")");
    // Set before the localizer is created, so that "en_US.UTF-8" leads to the locale "en".
    Engine::Localization::LocalizationSettings::SetSystemLanguageOverride("en_US.UTF-8");
    auto* localizer = GameObject::Create("Localizer")->AddComponent<Localizer>();
    EXPECT_EQ(Localizer::Instance(), localizer);
    // The argument replaces "{0}" in "{0} Bag".
    EXPECT_EQ(localizer->GetLocalizedString("Lootbox.Bag", "Gold"), "Gold Bag");
    EXPECT_EQ(localizer->GetLocalizedString("League.League"), "League");
    EXPECT_EQ(localizer->GetLocalizedString("Missing.Key"), "");
}

TEST_F(LocalizerTest, WithNoLocaleSelectedTheFirstAvailableOneIsTaken) {
    WriteLocale("de", R"("Generic.Claim": "Abholen")");
    WriteLocale("fr", R"("Generic.Claim": "Récupérer")");
    // Neither file is Japanese, so the system language selects nothing and the first available
    // locale, "de" before "fr", is taken.
    Engine::Localization::LocalizationSettings::SetSystemLanguageOverride("ja_JP.UTF-8");
    auto* localizer = GameObject::Create("Localizer")->AddComponent<Localizer>();
    // An empty optional must not be dereferenced by the next line.
    ASSERT_TRUE(Engine::Localization::LocalizationSettings::SelectedLocale().has_value());
    EXPECT_EQ(Engine::Localization::LocalizationSettings::SelectedLocale()->code, "de");
    EXPECT_EQ(localizer->GetLocalizedString("Generic.Claim"), "Abholen");
}

TEST(UtilsTest, TimeSpanToText) {
    using Engine::TimeSpan;
    struct Case {
        // Three numbers are hours, minutes and seconds, and four begin with days, so (1, 1, 30, 0)
        // is a day and an hour and a half and gives "1h 30m".
        TimeSpan span;
        bool showSeconds, showMinutes;
        const char* want;
    };
    // The spaces are part of the result: hours alone end in one, and seconds alone begin with one.
    // Asking only for seconds still shows minutes that are not zero, as in "2m 03s", while a span
    // of nothing gives an empty text.
    const std::vector<Case> cases = {
        {TimeSpan(1, 5, 9), true, true, "1h 5m 09s"},   {TimeSpan(1, 5, 0), false, false, "1h "},
        {TimeSpan(0, 2, 3), true, false, "2m 03s"},     {TimeSpan(0, 2, 3), true, true, "2m 03s"},
        {TimeSpan(1, 1, 30, 0), false, true, "1h 30m"},  // whole days are not shown
        {TimeSpan(0, 0, 7), true, false, " 07s"},       {TimeSpan(0, 0, 0), false, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::TimeSpanToText(c.span, c.showSeconds, c.showMinutes), c.want) << c.want;
}

TEST(UtilsTest, RankSuffixIsSpecialOnlyForOneToThree) {
    // The whole number decides, not its last digit, so 21, 22 and 23 take "th" here. Zero and
    // negative ranks do as well.
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"}, {11, "th"},
        {21, "th"}, {22, "th"}, {23, "th"}, {0, "th"}, {-1, "th"},
    };
    for (const auto& [rank, want] : cases) EXPECT_EQ(Utils::RankSuffix(rank), want) << rank;
}

}  // namespace
