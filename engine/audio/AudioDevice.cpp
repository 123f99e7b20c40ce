/*
 * Owns the SDL output and the mixer that feeds it. Open builds a mixer, hands its raw pointer to
 * SDL and starts playback; from then on SDL's audio thread pulls samples through Callback while
 * the main thread controls voices through mixer(). A mixer exists even with no device open, so
 * callers need no check. The device has to be closed before its mixer is replaced, which is why
 * Open starts with Close.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerLoop.h"

namespace Engine {

namespace {
struct DeviceState {
    std::unique_ptr<AudioMixer> mixer = std::make_unique<AudioMixer>();
    SDL_AudioDeviceID device = 0;
    std::string name = "null";
    int mediaVolume = 100;
    // Can be called repeatedly. The mixer is kept, so mixer() still works afterwards.
    void Close() {
        if (device) {
            SDL_CloseAudioDevice(device);  // joins the audio thread before the mixer goes
            device = 0;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        name = "null";
    }
};
// Never destroyed: sources may still tell the mixer to stop while the program exits. The
// device itself is closed at exit (before the scene's objects go), which joins the audio
// thread.
DeviceState& D() {
    static DeviceState* s = new DeviceState();
    return *s;
}

// Runs on SDL's audio thread. The length is in bytes: 8192 bytes of stereo float are 8192 / 4 / 2
// = 1024 frames.
void Callback(void* userdata, Uint8* stream, int len) {
    auto* mixer = static_cast<AudioMixer*>(userdata);
    const int frames = len / int(sizeof(float)) / mixer->channels();
    mixer->Render(reinterpret_cast<float*>(stream), frames);
}
}  // namespace

bool AudioDevice::Open(const char* driver) {
    DeviceState& d = D();
    d.Close();
    // The override is needed just while the subsystem starts; it is reset right after, so a later
    // Open without a driver gets SDL's default choice.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (rc != 0) {
        Debug::LogWarning(std::string("Audio: no audio system (") + SDL_GetError() +
                          "); sound is silent");
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    // The mixer is rebuilt for the device's format; it must exist before the callback runs.
    auto mixer = std::make_unique<AudioMixer>(want.freq, want.channels);
    want.userdata = mixer.get();
    // The 0 for allowed changes makes SDL convert to the hardware's format itself, so the callback
    // gets the float stereo at 48000 Hz that the mixer was built for.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!dev) {
        Debug::LogWarning(std::string("Audio: no output device (") + SDL_GetError() +
                          "); sound is silent");
        // Balances the successful SDL_InitSubSystem above, as SDL counts these calls.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Moving the unique_ptr leaves the mixer at the same address, so the userdata SDL holds stays
    // valid. The previous mixer is destroyed here along with its voices, and references taken from
    // mixer() earlier end with it.
    d.mixer = std::move(mixer);
    d.device = dev;
    // SDL may return null here, and a std::string cannot be built from null.
    d.name = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "sdl";
    // SDL opens devices paused; the callbacks start with this call.
    SDL_PauseAudioDevice(dev, 0);
    // The static keeps repeated Opens from adding more exit handlers.
    static const bool closesAtExit = [] {
        std::atexit([] { D().Close(); });
        return true;
    }();
    (void)closesAtExit;
    Debug::Log("Audio: " + d.name + " output at " + std::to_string(have.freq) + " Hz");
    return true;
}

void AudioDevice::Close() {
    D().Close();
}

bool AudioDevice::isOpen() {
    return D().device != 0;
}

std::string AudioDevice::deviceName() {
    return D().name;
}

AudioMixer& AudioDevice::mixer() {
    return *D().mixer;
}

int AudioDevice::mediaVolume() {
    return D().mediaVolume;
}

void AudioDevice::SetMediaVolume(int percent) {
    // Out-of-range values are clamped, so setting 130 reads back as 100.
    D().mediaVolume = std::clamp(percent, 0, 100);
}

void RegisterAudioHooks() {
    AudioClip::RegisterResourceLoader();
    PlayerLoop::AddSystem(LoopPhase::PreUpdate, "Engine.Audio", [] { AudioSource::AdvanceAll(); });
}

}  // namespace Engine
