/*
 * Records vibration and preset requests in one shared static state, as running counts and a
 * bounded history, and logs each request. ResetCounters replaces that state whole, so the counts
 * and the history clear together.
 */
#include "engine/audio/Haptics.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace Engine {

namespace {
struct HapticState {
    std::vector<Haptics::Request> history;
    int vibrations = 0;
    // One slot per HapticPreset value, indexed by the enumerator's number; a new preset needs a
    // larger array.
    int presets[5] = {0, 0, 0, 0, 0};
};
HapticState& H() {
    static HapticState s;
    return s;
}
constexpr size_t kHistory = 256;  // recent requests kept for inspection

void Remember(const Haptics::Request& r) {
    auto& h = H().history;
    // Drops the oldest request at the limit. The counts go on: after 300 vibrations the count is
    // 300 while the history holds the last 256.
    if (h.size() >= kHistory) h.erase(h.begin());
    h.push_back(r);
}
}  // namespace

const char* Haptics::PresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Light:
            return "Light";
        case HapticPreset::Medium:
            return "Medium";
        case HapticPreset::Heavy:
            return "Heavy";
        case HapticPreset::Soft:
            return "Soft";
        case HapticPreset::Standard:
            return "Standard";
    }
    return "Standard";
}

void Haptics::Vibrate(int milliseconds, int amplitude) {
    milliseconds = std::max(0, milliseconds);
    // -1 must skip the clamp, which would turn it into 1 and lose the device default. Otherwise 0
    // becomes 1 and 900 becomes 255.
    if (amplitude != -1) amplitude = std::clamp(amplitude, 1, 255);
    ++H().vibrations;
    Remember({false, HapticPreset::Standard, milliseconds, amplitude});
    Debug::Log("Vibrate " + std::to_string(milliseconds) + " ms" +
               (amplitude == -1 ? std::string() : " at amplitude " + std::to_string(amplitude)));
}

void Haptics::PlayPreset(HapticPreset preset) {
    ++H().presets[static_cast<int>(preset)];
    Remember({true, preset, 0, -1});
    Debug::Log(std::string("Haptic preset ") + PresetName(preset));
}

int Haptics::vibrationCount() {
    return H().vibrations;
}
int Haptics::presetCount(HapticPreset preset) {
    return H().presets[static_cast<int>(preset)];
}
const std::vector<Haptics::Request>& Haptics::history() {
    return H().history;
}
void Haptics::ResetCounters() {
    H() = HapticState{};
}

}  // namespace Engine
