// Rebuilds the game's sound files: make_game_sounds <folder> (content/resources/Audio).
#include <cstdio>

#include "engine/audio/SoundSynth.h"

// The exit code tells a calling script what happened: 2 for a wrong argument count, 1 when writing
// fails, 0 after listing the paths.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_game_sounds <folder>\n");
        return 2;
    }
    if (!Engine::SoundSynth::WriteAll(argv[1])) return 1;
    for (const auto& s : Engine::SoundSynth::GameSounds())
        std::printf("%s/%s.wav\n", argv[1], s.file.c_str());
    return 0;
}
