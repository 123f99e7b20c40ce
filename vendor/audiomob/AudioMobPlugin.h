#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "vendor/audiomob/AudioMobTypes.h"

namespace Engine {
class AudioSource;
class GameObject;
}  // namespace Engine

namespace Vendor::AudioMob {

// A listener list that may be raised from the plug-in's thread while the main thread adds
// or removes: the list is copied under the lock and run outside it.
template <class... Args>
class ReportEvent {
public:
    using Handler = std::function<void(Args...)>;
    // The returned id removes it again.
    int Add(Handler handler) {
        std::lock_guard<std::mutex> lock(mutex_);
        handlers_.push_back({++next_, std::move(handler)});
        return next_;
    }
    void Remove(int id) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        handlers_.clear();
    }
    void Raise(Args... args) const {
        std::vector<Entry> snapshot;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            snapshot = handlers_;
        }
        for (const Entry& e : snapshot) e.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> handlers_;
    int next_ = 0;
};

// The SDK's engine plug-in on the "AudioMobPrefab" template. Requests, pauses and stops come
// from the main thread; every report is raised on the plug-in's own thread. Playback runs
// on the engine's real time: a generated clip through engine audio (silent without an audio
// device) and the logo object (`logo`, set by the template) shown while an ad plays.
class AudioMobPlugin final : public Engine::Component {
public:
    ReportEvent<const AudioAd&, AdPlaybackStatus> OnAdPlaybackStatusChanged;
    ReportEvent<const AudioAd&> OnAdClicked;
    ReportEvent<const AudioAd&> OnAdPaid;
    ReportEvent<const AudioAd&, AdFailureReason> OnAdFailed;

    // Designer value: shown while an ad plays.
    Engine::GameObject* logo = nullptr;

    ~AudioMobPlugin() override;

    // Reads the stored consent ("AM_GDPR_Consent") now; the callback runs on the plug-in's
    // thread once the SDK is up.
    void Initialize(std::function<void(bool)> done);
    bool IsInitialized() const;
    // The consent read at Initialize (-1 before).
    int ConsentRead() const;

    void PlayAd(const std::string& adUnit);
    void StopAd(const std::string& adUnit);
    void PauseAd(const std::string& adUnit);
    // The key is the ad unit or the id of the current ad.
    void ResumeAd(const std::string& key);
    AdStatus GetAdStatus(const std::string& key) const;
    AdEcpm GetAdEcpm(const std::string& key) const;
    // A tap on the logo.
    void Click();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Waits until every report queued so far has been raised (tests).
    void Flush();

private:
    enum class Phase { Idle, Requested, Playing, Paused };

    void Post(std::function<void()> job);
    void Run();
    void End(AdPlaybackStatus status);
    bool Matches(const std::string& key) const;

    mutable std::mutex mutex_;
    Phase phase_ = Phase::Idle;
    AudioAd current_;
    float position_ = 0;
    float ecpm_ = 0;
    bool initialized_ = false;
    int consent_ = -1;

    std::mutex queueMutex_;
    std::condition_variable queueCv_;
    std::deque<std::function<void()>> queue_;
    size_t busy_ = 0;
    bool quit_ = false;
    std::thread worker_;

    Engine::AudioSource* source_ = nullptr;
    // What the clip does, main thread only.
    Phase sounding_ = Phase::Idle;
};

}  // namespace Vendor::AudioMob
