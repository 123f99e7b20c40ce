#pragma once

#include <string>

#include "engine/audio/AudioMixer.h"

namespace Engine {

// The sound output: an SDL2 device, or the silent null device (headless, or when no
// device opens). Sources keep their timing either way.
class AudioDevice {
public:
    // Opens the default output (`driver` picks an SDL audio driver, e.g. "dummy"); false,
    // with one warning, when none opens: the null device stays.
    static bool Open(const char* driver = nullptr);
    static void Close();
    static bool isOpen();
    static std::string deviceName();
    static AudioMixer& mixer();

    // The device's media volume in percent (0 to 100), as the SDK reads it. Desktop
    // systems don't tell us theirs, so it is what was last set (100 at start).
    static int mediaVolume();
    static void SetMediaVolume(int percent);
};

// Registers the WAV resource loader and the per-frame audio step with the player loop.
void RegisterAudioHooks();

}  // namespace Engine
