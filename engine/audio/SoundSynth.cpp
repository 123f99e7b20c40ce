/*
 * Computes the game's sounds as mono float buffers from sines, filtered noise and exponential
 * decays. Make sizes a silent buffer, a generator fills it sample by sample, and Finish clamps the
 * result and wraps it in a clip with its loop flag. GameSounds builds the whole set anew on each
 * call, and WriteAll encodes that set as WAV files. The noise seeds are constants, so every call
 * draws the same sequences.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace Engine {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr int R = SoundSynth::kRate;

// A fixed generator, so the files are the same on every machine.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed * 747796405u + 2891336453u) {}
    float Next() {  // [-1, 1]
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly. A shifted value of
        // 8388608 gives 0, and the largest gives just under 1.
        return float(state >> 8) / float(1u << 23) - 1.0f;
    }
};

using Buffer = std::vector<float>;

Buffer Make(float seconds) {
    return Buffer(static_cast<size_t>(seconds * R), 0.0f);
}

// Seconds is the time constant, not the length: after that long the level is 1/e, about 0.37.
float Decay(int i, float seconds) {
    return std::exp(-float(i) / (seconds * R));
}

// Sum of decaying partials plus a short noise click: wood struck by something hard.
Buffer Knock(uint32_t seed) {
    Buffer b = Make(0.35f);
    Noise n(seed);
    // Seeds 1, 2 and 3 give 710, 800 and 620 Hz, so the three knocks differ in pitch as well as in
    // noise.
    const float base = 620.0f + 90.0f * float(seed % 3);
    const float partials[] = {1.0f, 1.63f, 2.71f, 3.9f};
    for (size_t i = 0; i < b.size(); ++i) {
        float v = 0;
        // Higher partials are quieter and die sooner: the fourth has a quarter of the first's
        // level and a time constant of 0.0125 s instead of 0.05 s.
        for (int k = 0; k < 4; ++k)
            v += std::sin(kTau * base * partials[k] * i / R) * Decay(int(i), 0.05f / (k + 1)) /
                 float(k + 1);
        v += n.Next() * Decay(int(i), 0.004f) * 0.8f;
        b[i] = v * 0.55f;
    }
    return b;
}

// Noise through a low-pass whose cut-off sweeps up and down.
Buffer Whoosh(uint32_t seed, float seconds) {
    Buffer b = Make(seconds);
    Noise n(seed);
    float low = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / b.size();
        const float env = std::sin(3.14159f * t);
        // The share of the gap to the new noise value closed per sample: 0.02 at the ends, 0.27 in
        // the middle. A larger share lets more high frequencies through.
        const float cut = 0.02f + 0.25f * env;
        low += (n.Next() - low) * cut;
        b[i] = low * env * 1.6f;
    }
    return b;
}

Buffer Impact() {
    Buffer b = Make(0.5f);
    Noise n(7);
    float low = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        // The phase below is f times i while f itself falls, so the heard pitch drops twice as
        // fast as f, from 110 Hz towards 10 Hz at the end.
        const float f = 110.0f - 50.0f * float(i) / b.size();
        low += (n.Next() - low) * 0.1f;
        b[i] = (std::sin(kTau * f * i / R) * 0.8f + low * 0.6f) * Decay(int(i), 0.09f);
    }
    return b;
}

// Makes a buffer loop without a click: its tail is blended into its head.
Buffer Seamless(Buffer b, float fadeSeconds) {
    // At most half the buffer, so the head and the tail being blended never overlap.
    const size_t f = std::min(b.size() / 2, static_cast<size_t>(fadeSeconds * R));
    Buffer out(b.begin(), b.end() - static_cast<std::ptrdiff_t>(f));
    for (size_t i = 0; i < f; ++i) {
        const float t = float(i) / f;
        // The first output sample is wholly the tail's first, the one that followed the last
        // sample kept in out, so the wrap continues the original signal. By the end of the fade
        // the head has taken over.
        out[i] = out[i] * t + b[b.size() - f + i] * (1 - t);
    }
    return out;
}

Buffer Rolling() {
    Buffer b = Make(2.2f);
    Noise n(11);
    float low = 0, lower = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        low += (n.Next() - low) * 0.05f;
        // A second low-pass on top of the first leaves only a deep rumble, and the factor 6 below
        // makes up for the level lost.
        lower += (low - lower) * 0.05f;
        const float wobble = 0.75f + 0.25f * std::sin(kTau * 7.0f * i / R);
        b[i] = lower * wobble * 6.0f;
    }
    // Cutting 0.2 s leaves about 2 s, which holds 14 whole cycles of the 7 Hz wobble, so the head
    // and the tail swell in step where they are blended.
    return Seamless(std::move(b), 0.2f);
}

// Many voices of band-passed noise swelling together, with some claps.
Buffer Cheer(uint32_t seed, float seconds, float level) {
    Buffer b = Make(seconds);
    Noise n(seed);
    const int voices = 12;
    std::vector<float> lp(voices, 0), hp(voices, 0), rate(voices), phase(voices);
    for (int v = 0; v < voices; ++v) {
        // Next() + 1 runs from 0 to 2, so each voice swells at its own rate between 3 and 11
        // radians per second.
        rate[v] = 3.0f + 4.0f * (n.Next() + 1);
        phase[v] = n.Next() * 3.0f;
    }
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / R;
        // Rises over 0.25 s, holds until 0.6 s, then decays: at 1.6 s it is down to about 0.2.
        const float env = std::min(1.0f, t / 0.25f) * std::exp(-std::max(0.0f, t - 0.6f) * 1.6f);
        float v = 0;
        for (int k = 0; k < voices; ++k) {
            const float x = n.Next();
            lp[k] += (x - lp[k]) * (0.12f + 0.02f * k);
            // Follows only the slow part of the low-passed noise; subtracting it below leaves a
            // band between the two cut-offs.
            hp[k] += (lp[k] - hp[k]) * 0.02f;
            v += (lp[k] - hp[k]) * (0.6f + 0.4f * std::sin(rate[k] * t + phase[k]));
        }
        // The second draw happens only inside the 40-sample window, and the third only when that
        // one passes. Reordering these tests would shift the generator and change every later
        // sample.
        if ((i % 2205) < 40 && n.Next() > 0.3f) v += n.Next() * 2.0f;  // claps
        b[i] = v / voices * 4.0f * env * level;
    }
    return b;
}

// A soft chord whose partials repeat exactly in 8 seconds, so it loops cleanly.
Buffer Ambient() {
    Buffer b = Make(8.0f);
    // A pitch must make a whole number of cycles in 8 s: 262.5 Hz makes 2100, while 261.6 Hz would
    // make 2092.8 and jump at the loop point.
    const float chord[] = {110.0f, 220.0f, 262.5f, 330.0f, 440.0f};
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / R;
        float v = 0;
        for (int k = 0; k < 5; ++k)
            v +=
                std::sin(kTau * chord[k] * t) * (0.5f + 0.5f * std::sin(kTau * (k + 1) * t / 8.0f));
        b[i] = v * 0.12f;
    }
    return b;
}

Buffer Blip(float hertz, float seconds, float decay, float level) {
    Buffer b = Make(seconds);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = std::sin(kTau * hertz * i / R) * Decay(int(i), decay) * level;
    return b;
}

// Notes one after another, each a decaying tone with its octave.
Buffer Notes(const std::vector<float>& hertz, float step, float tail, float level) {
    // Four notes 0.12 s apart with a 0.4 s tail make 0.88 s; the tail lets the last note ring out.
    Buffer b = Make(step * hertz.size() + tail);
    for (size_t k = 0; k < hertz.size(); ++k) {
        const size_t start = static_cast<size_t>(k * step * R);
        for (size_t i = 0; start + i < b.size(); ++i) {
            // The 5 ms ramp keeps a note from starting with a click.
            const float env = std::min(1.0f, float(i) / (0.005f * R)) * Decay(int(i), 0.12f);
            // Added, not assigned, because earlier notes are still ringing when the next one
            // starts.
            b[start + i] +=
                (std::sin(kTau * hertz[k] * i / R) + 0.3f * std::sin(kTau * 2 * hertz[k] * i / R)) *
                env * level;
        }
    }
    return b;
}

Buffer Pulses(float hertz, int count, float every, float level) {
    Buffer b = Make(count * every);
    for (int k = 0; k < count; ++k) {
        const size_t start = static_cast<size_t>(k * every * R);
        // Each pulse is cut at 0.12 s, four time constants in, when it has faded to about 2
        // percent. The buffer check stops the last pulse at the end if the spacing is shorter than
        // that.
        for (size_t i = 0; i < size_t(0.12f * R) && start + i < b.size(); ++i)
            b[start + i] += std::sin(kTau * hertz * i / R) * Decay(int(i), 0.03f) * level;
    }
    return b;
}

SoundSynth::Sound Finish(const std::string& file, Buffer b, bool loops = false) {
    // Summed partials and noise can pass full scale, so the peaks are cut to the -1 to 1 range
    // here, once for all generators.
    for (float& s : b) s = std::clamp(s, -1.0f, 1.0f);
    auto clip = AudioClip::Create(file, static_cast<int>(b.size()), 1, R);
    clip->SetData(b);
    return {file, clip, loops};
}

}  // namespace

std::vector<SoundSynth::Sound> SoundSynth::GameSounds() {
    std::vector<Sound> s;
    for (uint32_t k = 1; k <= 3; ++k) s.push_back(Finish("knock" + std::to_string(k), Knock(k)));
    s.push_back(Finish("whoosh1", Whoosh(21, 0.45f)));
    s.push_back(Finish("whoosh2", Whoosh(22, 0.6f)));
    s.push_back(Finish("ballImpact", Impact()));
    s.push_back(Finish("ballRolling", Rolling(), true));
    s.push_back(Finish("strike", Cheer(31, 3.0f, 1.0f)));
    s.push_back(Finish("spare", Cheer(32, 1.8f, 0.7f)));
    s.push_back(Finish("ambient", Ambient(), true));
    s.push_back(Finish("selectorClic", Blip(2900, 0.05f, 0.008f, 0.5f)));
    s.push_back(Finish("menuClicButton", Blip(1200, 0.08f, 0.02f, 0.5f)));
    s.push_back(
        Finish("openingLootBox", Notes({523.3f, 659.3f, 784.0f, 1046.5f}, 0.12f, 0.4f, 0.3f)));
    s.push_back(Finish("startGame", Notes({392.0f, 523.3f, 659.3f}, 0.1f, 0.5f, 0.35f)));
    s.push_back(Finish("matchmaking", Pulses(660, 6, 0.25f, 0.35f)));
    s.push_back(Finish("matchmakingDone", Notes({659.3f, 880.0f}, 0.09f, 0.35f, 0.35f)));
    return s;
}

bool SoundSynth::WriteAll(const std::string& folder) {
    std::error_code ec;
    // With an error code this does not throw; a folder that could not be made shows up below, when
    // the first file fails to open.
    std::filesystem::create_directories(folder, ec);
    for (const Sound& s : GameSounds()) {
        const std::string path = (std::filesystem::path(folder) / (s.file + ".wav")).string();
        auto wav = s.clip->EncodeToWav();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(reinterpret_cast<const char*>(wav.data()),
                               static_cast<std::streamsize>(wav.size()))) {
            Debug::LogError("SoundSynth: could not write '" + path + "'");
            // Stops at the first failure; files already written stay in the folder.
            return false;
        }
    }
    return true;
}

}  // namespace Engine
