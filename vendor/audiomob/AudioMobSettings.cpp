/*
 * Holds the process-wide settings and the script that drives the simulated ads, both in one state
 * behind one mutex, so that any thread may read them. Getters hand out copies, and a script is
 * replaced as a whole. LoadFromResources lays the values of a JSON asset over the current script.
 */
#include "vendor/audiomob/AudioMobSettings.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace Vendor::AudioMob {

namespace {
struct State {
    std::mutex mutex;
    std::string apiKey;
    LoggingMode loggingMode = LoggingMode::WarningsAndErrors;
    AudioMobScript script;
};
// Allocated once and never freed, so the state stays usable while other statics are destroyed at
// exit.
State& S() {
    static auto* s = new State;
    return *s;
}
}  // namespace

const char* ToString(AdPlaybackStatus status) {
    switch (status) {
        case AdPlaybackStatus::RequestFailed: return "RequestFailed";
        case AdPlaybackStatus::PlaybackFailed: return "PlaybackFailed";
        case AdPlaybackStatus::Started: return "Started";
        case AdPlaybackStatus::Paused: return "Paused";
        case AdPlaybackStatus::Resumed: return "Resumed";
        case AdPlaybackStatus::Skipped: return "Skipped";
        case AdPlaybackStatus::Stopped: return "Stopped";
        case AdPlaybackStatus::Canceled: return "Canceled";
        case AdPlaybackStatus::Finished: return "Finished";
    }
    // Reached only by a value outside the listed enumerators.
    return "Unknown";
}

const char* ToString(AdFailureReason reason) {
    return reason == AdFailureReason::RequestFailed ? "RequestFailed" : "PlaybackFailed";
}

void AudioMobSettings::SetApiKey(std::string key) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().apiKey = std::move(key);
}
std::string AudioMobSettings::ApiKey() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().apiKey;
}
void AudioMobSettings::SetLoggingMode(LoggingMode mode) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().loggingMode = mode;
}
LoggingMode AudioMobSettings::GetLoggingMode() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().loggingMode;
}
// Leaves the script alone; AudioMobScript::Reset restores that.
void AudioMobSettings::Reset() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().apiKey.clear();
    S().loggingMode = LoggingMode::WarningsAndErrors;
}

// The copy lets a caller work through one ad with fixed values, even if Set runs meanwhile.
AudioMobScript AudioMobScript::Current() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().script;
}
void AudioMobScript::Set(const AudioMobScript& script) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().script = script;
}
void AudioMobScript::Reset() {
    // Set takes the lock, so locking here as well would deadlock.
    Set(AudioMobScript{});
}

void AudioMobScript::LoadFromResources() {
    const auto text = Engine::Resources::LoadText(ResourceName);
    if (!text) return;
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the error below.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Engine::Debug::LogError(std::string("AudioMob plug-in: the asset ") + ResourceName +
                                " is not an object; it is ignored");
        return;
    }
    // Edits go to a local copy, so a failure part-way stores nothing: with {"fill": false, "skip":
    // "yes"} fill is changed in the copy, skip throws, and the stored script keeps its old fill.
    AudioMobScript script = Current();
    try {
        // A missing key falls back to the current value, so an asset may name just the fields it
        // changes; a present key of the wrong type throws.
        script.fill = json.value("fill", script.fill);
        script.playbackFails = json.value("playbackFails", script.playbackFails);
        script.skip = json.value("skip", script.skip);
        script.skipAfterSeconds = json.value("skipAfterSeconds", script.skipAfterSeconds);
        script.durationSeconds = json.value("durationSeconds", script.durationSeconds);
        script.ecpm = json.value("ecpm", script.ecpm);
    } catch (const nlohmann::json::exception& e) {
        Engine::Debug::LogError(std::string("AudioMob plug-in: the asset ") + ResourceName +
                                " has a value of the wrong type (" + e.what() + "); it is ignored");
        return;
    }
    Set(script);
}

}  // namespace Vendor::AudioMob
