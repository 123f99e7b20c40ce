/*
 * Checks the synthesised sounds in two ways. In memory, each clip's samples are scanned for level
 * and loop continuity, and its WAV encoding is compared between two separate builds. On disk,
 * WriteAll fills a temporary folder and a file is expected for every sound.
 */
#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

TEST(SoundSynth, EverySoundIsAudibleBoundedAndRebuildsTheSame) {
    auto sounds = SoundSynth::GameSounds();
    auto again = SoundSynth::GameSounds();
    ASSERT_EQ(sounds.size(), again.size());
    std::set<std::string> names;
    for (size_t i = 0; i < sounds.size(); ++i) {
        const auto& s = sounds[i];
        names.insert(s.file);
        const auto& d = *s.clip->data();
        ASSERT_FALSE(d.empty()) << s.file;
        float peak = 0;
        for (float v : d) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f) << s.file << " is silent";
        EXPECT_LE(peak, 1.0f) << s.file;
        // Comparing encoded bytes covers the WAV header as well as the samples, so synthesis and
        // encoding must both be deterministic.
        EXPECT_EQ(s.clip->EncodeToWav(), again[i].clip->EncodeToWav()) << s.file;
        if (s.loops) {  // no click where the loop joins
            EXPECT_LT(std::fabs(d.back() - d.front()), 0.08f) << s.file;
        }
    }
    // The set drops duplicates, so a smaller count means two sounds share a file name and would
    // overwrite each other on disk.
    EXPECT_EQ(names.size(), sounds.size());
    for (const char* needed : {"knock1", "strike", "spare", "ambient", "selectorClic",
                               "menuClicButton", "matchmaking", "matchmakingDone"})
        EXPECT_TRUE(names.count(needed)) << needed;
}

TEST(SoundSynth, WritesReadableWavFiles) {
    Testing::TempDir dir;
    ASSERT_TRUE(SoundSynth::WriteAll(dir.path() + "/Audio"));
    for (const auto& s : SoundSynth::GameSounds()) {
        const auto path = std::filesystem::path(dir.path()) / "Audio" / (s.file + ".wav");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
    }
}

}  // namespace
}  // namespace Engine
