#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;

// The game's sound effects, synthesised from fixed recipes so the WAV files in content can
// be rebuilt byte for byte (tools/MakeGameSounds writes them). Mono, 22050 Hz.
class SoundSynth {
public:
    struct Sound {
        std::string file;  // file name without extension
        std::shared_ptr<AudioClip> clip;
        bool loops = false;
    };
    static constexpr int kRate = 22050;

    // Every sound the game plays: knocks, whooshes, ball impact and rolling, strike and
    // spare cheers, the ambient loop, clicks, loot-box opening, game start, matchmaking.
    static std::vector<Sound> GameSounds();
    // Writes each as <folder>/<file>.wav; false (with an error log) on the first failure.
    static bool WriteAll(const std::string& folder);
};

}  // namespace Engine
