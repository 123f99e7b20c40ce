/*
 * Builds sound clips of interleaved float samples from silence, a sine tone or WAV bytes, and
 * encodes them as 16-bit WAV. Tones and decoded WAVs both go through Create, so its range checks
 * hold for them too, and then fill the silent buffer through SetData. The sample buffer is shared
 * and not edited in place: SetData swaps in a changed copy. Load reaches FromWav through the
 * resource loader registered here.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace Engine {

// Zero frames are accepted and give an empty clip; out-of-range arguments give null and an error
// log. On success data_ is set, which SetData, GetData and EncodeToWav rely on when they
// dereference it unchecked.
std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples,
                                             int channels, int frequency) {
    if (lengthSamples < 0 || channels < 1 || channels > 8 || frequency < 1000 ||
        frequency > 192000) {
        Debug::LogError("AudioClip.Create '" + name + "': invalid length, channels or frequency");
        return nullptr;
    }
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = name;
    clip->samples_ = lengthSamples;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // The cast comes before the multiplication so that a long clip with several channels does not
    // overflow int.
    clip->data_ = std::make_shared<const std::vector<float>>(
        static_cast<size_t>(lengthSamples) * channels, 0.0f);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateTone(const std::string& name, float hertz,
                                                 float seconds, int frequency, float amplitude) {
    // Rounds to the nearest frame, so 0.25 s at 44100 Hz gives 11025; the minimum of 1 keeps very
    // short tones from being empty.
    const int n = std::max(1, int(std::lround(seconds * frequency)));
    auto clip = Create(name, n, 1, frequency);
    if (!clip) return nullptr;
    std::vector<float> d(n);
    // At 44100 Hz this is 220 frames. Half the clip is the upper limit, so the two fades never
    // overlap.
    const int fade = std::min(n / 2, frequency / 200);  // 5 ms, no clicks
    for (int i = 0; i < n; ++i) {
        float env = 1.0f;
        // The first and last frames get a factor of 0. A one-frame clip has fade 0 and skips this,
        // which avoids dividing by zero.
        if (fade > 0) env = std::min({1.0f, float(i) / fade, float(n - 1 - i) / fade});
        d[i] = amplitude * env * std::sin(2.0f * 3.14159265f * hertz * float(i) / frequency);
    }
    clip->SetData(d);
    return clip;
}

std::shared_ptr<const std::vector<float>> AudioClip::data() const {
    return data_;
}

// Copy on write: the whole buffer is duplicated, patched and swapped in, so holders of the old
// pointer keep the old samples. Each call costs a full copy, so one large write is cheaper than
// many small ones.
bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    // Frames become a float index here. A negative offset is raised to 0 first, because the cast
    // would turn it into a huge number; the next check still refuses it.
    const size_t offset = static_cast<size_t>(std::max(0, offsetSamples)) * channels_;
    auto current = this->data();
    if (offsetSamples < 0 || offset + data.size() > current->size()) {
        Debug::LogError("AudioClip.SetData '" + name + "': data does not fit the clip");
        return false;
    }
    auto next = std::make_shared<std::vector<float>>(*current);
    std::copy(data.begin(), data.end(), next->begin() + static_cast<std::ptrdiff_t>(offset));
    data_ = std::move(next);
    return true;
}

// The caller sizes out to say how many floats it wants. Near the end of the clip fewer are copied
// and the rest of out keeps its old values; an offset exactly at the end copies nothing and still
// returns true.
bool AudioClip::GetData(std::vector<float>& out, int offsetSamples) const {
    auto current = data();
    const size_t offset = static_cast<size_t>(std::max(0, offsetSamples)) * channels_;
    if (offsetSamples < 0 || offset > current->size()) return false;
    const size_t n = std::min(out.size(), current->size() - offset);
    std::copy_n(current->begin() + static_cast<std::ptrdiff_t>(offset), n, out.begin());
    return true;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& name, const std::string& bytes) {
    // The upper limit of 1 GiB keeps the size within int for the cast below.
    if (bytes.empty() || bytes.size() > (1u << 30)) {
        Debug::LogError("AudioClip '" + name + "': not a WAV file");
        return nullptr;
    }
    // SDL reads straight from bytes without copying, so the string has to stay alive until the
    // load is done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // The argument 1 makes SDL close rw itself, on failure as well.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) {
        Debug::LogError("AudioClip '" + name + "': not a readable WAV file (" + SDL_GetError() +
                        ")");
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so just the sample format changes; resampling
    // is left to the mixer.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                          spec.freq) < 0) {
        SDL_FreeWAV(buf);
        Debug::LogError("AudioClip '" + name + "': unsupported WAV format");
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the grown result: 16-bit samples double
    // in size as floats.
    std::vector<Uint8> work(static_cast<size_t>(len) * std::max(1, cvt.len_mult));
    std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Debug::LogError("AudioClip '" + name + "': WAV conversion failed");
        return nullptr;
    }
    const int outBytes = cvt.needed ? cvt.len_cvt : static_cast<int>(len);
    // Integer division drops a trailing partial frame. 400 bytes of 16-bit stereo become 800 bytes
    // of float, and 800 / 4 / 2 gives 100 frames.
    const int frames = outBytes / int(sizeof(float)) / spec.channels;
    auto clip = Create(name, frames, spec.channels, spec.freq);
    if (!clip) return nullptr;
    std::vector<float> d(static_cast<size_t>(frames) * spec.channels);
    std::memcpy(d.data(), work.data(), d.size() * sizeof(float));
    clip->SetData(d);
    return clip;
}

std::vector<uint8_t> AudioClip::EncodeToWav() const {
    auto d = data();
    const uint32_t dataBytes = static_cast<uint32_t>(d->size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    // Shifting out the low byte first gives the little-endian order WAV needs on any host.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 is 36.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(uint16_t(channels_));
    u32(uint32_t(frequency_));
    u32(uint32_t(frequency_ * channels_ * 2));
    u16(uint16_t(channels_ * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float s : *d) {
        // Clamping first keeps the value inside int16: 1.0 becomes 32767, -1.0 becomes -32767 and
        // 2.0 is cut to 32767.
        int v = int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(uint16_t(int16_t(v)));
    }
    return out;
}

void AudioClip::RegisterResourceLoader() {
    Resources::RegisterLoader<AudioClip>(
        [](const std::string& resourceName, const std::string& bytes) {
            return FromWav(resourceName, bytes);
        });
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourceName) {
    // The static initializer runs once, on the first Load, so loading works even if
    // RegisterAudioHooks has not been called.
    static const bool registered = [] {
        RegisterResourceLoader();
        return true;
    }();
    (void)registered;
    return Resources::Load<AudioClip>(resourceName);
}

}  // namespace Engine
