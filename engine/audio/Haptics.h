#pragma once

#include <string>
#include <vector>

namespace Engine {

enum class HapticPreset { Light, Medium, Heavy, Soft, Standard };

// Device vibration and haptic presets. A desktop has no motor: each request is logged
// ("Vibrate 10 ms at amplitude 65", "Haptic preset Soft") and counted, so tests can
// check what the game asked for.
class Haptics {
public:
    // Amplitude 1 to 255 (-1: the device default).
    static void Vibrate(int milliseconds, int amplitude = -1);
    static void PlayPreset(HapticPreset preset);

    struct Request {
        bool preset = false;
        HapticPreset kind = HapticPreset::Standard;  // when preset
        int milliseconds = 0;                        // when a vibration
        int amplitude = -1;
    };
    static int vibrationCount();
    static int presetCount(HapticPreset preset);
    static const std::vector<Request>& history();
    static void ResetCounters();

    static const char* PresetName(HapticPreset preset);
};

}  // namespace Engine
