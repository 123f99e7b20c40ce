/*
 * Simulates the playback of one audio ad at a time and reports its course to listeners. Calls
 * change the phase under mutex_, then queue the matching report with Post, and a worker thread
 * started in Awake raises the reports in queue order. Update advances the position, ends the ad
 * through End and brings sound and logo in line with the phase. Initialize must have taken effect
 * on the worker before PlayAd can start an ad. mutex_ may be held while queueMutex_ is taken,
 * never the reverse.
 */
#include "vendor/audiomob/AudioMobPlugin.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/Guid.h"
#include "engine/storage/PlayerPrefs.h"
#include "vendor/audiomob/AudioMobSettings.h"

namespace Vendor::AudioMob {

namespace {
constexpr const char* kConsentKey = "AM_GDPR_Consent";
constexpr float kToneHertz = 523.25f;
constexpr float kClipSeconds = 1.5f;

// Writes the line when the configured mode is not above atLeast in enum order.
void Log(LoggingMode atLeast, const std::string& line) {
    if (AudioMobSettings::GetLoggingMode() <= atLeast) Engine::Debug::Log("[AudioMob] " + line);
}
}  // namespace

// A std::thread destroyed while joinable terminates the process, so the join is ensured here;
// after an earlier OnDestroy the call returns at quit_.
AudioMobPlugin::~AudioMobPlugin() {
    OnDestroy();
}

void AudioMobPlugin::Awake() {
    source_ = gameObject()->AddComponent<Engine::AudioSource>();
    source_->clip = Engine::AudioClip::CreateTone("AudioMobJingle", kToneHertz, kClipSeconds);
    source_->loop = true;
    if (logo) logo->SetActive(false);
    worker_ = std::thread([this] { Run(); });
}

void AudioMobPlugin::OnDestroy() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (quit_) return;
        quit_ = true;
    }
    // Wakes the worker, which first runs the jobs still queued, so the join below can wait on
    // listeners' handlers.
    queueCv_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void AudioMobPlugin::Post(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // After quit_ a job is dropped silently.
        if (quit_) return;
        queue_.push_back(std::move(job));
    }
    queueCv_.notify_all();
}

void AudioMobPlugin::Run() {
    std::unique_lock<std::mutex> lock(queueMutex_);
    while (true) {
        queueCv_.wait(lock, [this] { return quit_ || !queue_.empty(); });
        // The queue is empty here only on quit, so jobs queued before it still run.
        if (queue_.empty()) return;
        auto job = std::move(queue_.front());
        queue_.pop_front();
        // busy_ covers the job that has left the queue but not finished; without it Flush could
        // return while a handler runs. The lock is released for the call so that handlers may
        // Post.
        ++busy_;
        lock.unlock();
        job();
        lock.lock();
        --busy_;
        queueCv_.notify_all();
    }
}

// Must not be called from a handler: busy_ then counts that very job, and the wait would last
// until quit_.
void AudioMobPlugin::Flush() {
    std::unique_lock<std::mutex> lock(queueMutex_);
    queueCv_.wait(lock, [this] { return quit_ || (queue_.empty() && busy_ == 0); });
}

void AudioMobPlugin::Initialize(std::function<void(bool)> done) {
    const int consent = Engine::PlayerPrefs::GetInt(kConsentKey, 0);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        consent_ = consent;
    }
    Log(LoggingMode::AllLogs, "Initializing, consent " + std::to_string(consent));
    Post([this, done = std::move(done)] {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set on the worker, so a PlayAd made before this job has run is answered with
            // RequestFailed.
            initialized_ = true;
        }
        if (done) done(true);
    });
}

bool AudioMobPlugin::IsInitialized() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return initialized_;
}

int AudioMobPlugin::ConsentRead() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return consent_;
}

// Needs mutex_ held. current_ is kept after its ad has ended, so a match alone does not mean that
// an ad is running.
bool AudioMobPlugin::Matches(const std::string& key) const {
    return !key.empty() && (key == current_.id || key == current_.adUnitId);
}

void AudioMobPlugin::PlayAd(const std::string& adUnit) {
    const AudioMobScript script = AudioMobScript::Current();
    AudioAd ad{Engine::Guid::NewGuid().ToString(), adUnit};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ != Phase::Idle) {
            Log(LoggingMode::WarningsAndErrors, "An ad is already playing; request ignored");
            return;
        }
        if (!initialized_ || !script.fill) {
            Post([this, ad] { OnAdFailed.Raise(ad, AdFailureReason::RequestFailed); });
            return;
        }
        // Claimed before the job is posted, so a second PlayAd is refused in the meantime.
        phase_ = Phase::Requested;
        current_ = ad;
        position_ = 0;
        ecpm_ = script.ecpm;
    }
    Post([this, ad, script] {
        // The payment is reported before playback is attempted, so it also arrives for an ad that
        // fails or is stopped early.
        OnAdPaid.Raise(ad);
        if (script.playbackFails) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                phase_ = Phase::Idle;
            }
            OnAdPlaybackStatusChanged.Raise(ad, AdPlaybackStatus::PlaybackFailed);
            return;
        }
        {
            // The phase alone is not enough: after a stop and a new PlayAd it is Requested again,
            // but for another id.
            std::lock_guard<std::mutex> lock(mutex_);
            // Stopped before it began.
            if (phase_ != Phase::Requested || current_.id != ad.id) return;
            phase_ = Phase::Playing;
        }
        OnAdPlaybackStatusChanged.Raise(ad, AdPlaybackStatus::Started);
    });
}

// An ad still in Requested ends as Canceled whatever status was passed, since its Started was
// never raised. The Idle test keeps an ad that has already ended from being reported twice.
void AudioMobPlugin::End(AdPlaybackStatus status) {
    AudioAd ad;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ == Phase::Idle) return;
        const bool began = phase_ != Phase::Requested;
        phase_ = Phase::Idle;
        ad = current_;
        if (!began) status = AdPlaybackStatus::Canceled;
    }
    Post([this, ad, status] { OnAdPlaybackStatusChanged.Raise(ad, status); });
}

void AudioMobPlugin::StopAd(const std::string& adUnit) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!Matches(adUnit)) return;
    }
    // End locks mutex_ itself and std::mutex is not recursive, so the block above has to close
    // first.
    End(AdPlaybackStatus::Stopped);
}

void AudioMobPlugin::PauseAd(const std::string& adUnit) {
    AudioAd ad;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ != Phase::Playing || !Matches(adUnit)) return;
        phase_ = Phase::Paused;
        ad = current_;
    }
    Post([this, ad] { OnAdPlaybackStatusChanged.Raise(ad, AdPlaybackStatus::Paused); });
}

void AudioMobPlugin::ResumeAd(const std::string& key) {
    AudioAd ad;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ != Phase::Paused || !Matches(key)) return;
        phase_ = Phase::Playing;
        ad = current_;
    }
    Post([this, ad] { OnAdPlaybackStatusChanged.Raise(ad, AdPlaybackStatus::Resumed); });
}

AdStatus AudioMobPlugin::GetAdStatus(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A requested ad that has not begun also reads as Idle, through the default case.
    if (!Matches(key)) return AdStatus::Idle;
    switch (phase_) {
        case Phase::Playing: return AdStatus::Playing;
        case Phase::Paused: return AdStatus::Paused;
        default: return AdStatus::Idle;
    }
}

AdEcpm AudioMobPlugin::GetAdEcpm(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The last ad's value stays readable after it has ended, until another ad is accepted.
    if (Matches(key)) return {ecpm_};
    // The ad unit's next ad: what the script would pay.
    return {AudioMobScript::Current().ecpm};
}

void AudioMobPlugin::Click() {
    AudioAd ad;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ != Phase::Playing) return;
        ad = current_;
    }
    Post([this, ad] { OnAdClicked.Raise(ad); });
}

void AudioMobPlugin::Update() {
    Phase phase;
    bool ends = false;
    AdPlaybackStatus endStatus = AdPlaybackStatus::Finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        phase = phase_;
        if (phase_ == Phase::Playing) {
            position_ += Engine::Time::unscaledDeltaTime();
            const AudioMobScript script = AudioMobScript::Current();
            // Tested first, so a skip wins when one frame crosses both limits. With skip on,
            // skipAfterSeconds 5 and durationSeconds 30, a step from 4.9 to 5.1 ends the ad as
            // Skipped.
            if (script.skip && position_ >= script.skipAfterSeconds) {
                ends = true;
                endStatus = AdPlaybackStatus::Skipped;
            } else if (position_ >= script.durationSeconds) {
                ends = true;
            }
        }
    }
    if (ends) {
        End(endStatus);
        // The copy was taken before End; without this the logo and the clip would go on for
        // another frame.
        phase = Phase::Idle;
    }
    if (logo && logo->activeSelf() != (phase == Phase::Playing || phase == Phase::Paused))
        logo->SetActive(phase == Phase::Playing || phase == Phase::Paused);
    // Only a change of phase reaches the source; coming from Paused it is UnPause, to continue the
    // clip rather than start it.
    if (!source_ || phase == sounding_) return;
    if (phase == Phase::Playing)
        sounding_ == Phase::Paused ? source_->UnPause() : source_->Play();
    else if (phase == Phase::Paused)
        source_->Pause();
    else
        source_->Stop();
    sounding_ = phase;
}

}  // namespace Vendor::AudioMob
