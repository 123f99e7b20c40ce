/*
 * Plays audio ads through the AudioMob plug-in and translates its reports into analytics calls and
 * network events. Initialize settles the configuration and the consent, creates the plug-in from a
 * template and subscribes to it; requests then go down by ad unit, and their outcome comes back
 * through the On... handlers. Those handlers call the analytics hub directly and post network
 * events to the main thread. The current ad id, the initialized flag and the pause mark are shared
 * between the threads and guarded by _mutex. Whether an ad is showing is not stored but asked of
 * the plug-in each time.
 */
#include "sdk/ads/audio/AudioMobAdsNetwork.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/audio/AudioAdsLog.h"
#include "sdk/ads/audio/AudioMobCanvas.h"
#include "sdk/ads/audio/IAudioAdPositionBehaviour.h"
#include "sdk/ads/audio/IAudioAdsEvents.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/core/utils/DevelopmentBuild.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "vendor/audiomob/AudioMobPlugin.h"
#include "vendor/audiomob/AudioMobSettings.h"

namespace Zantry::Moxel::Internal::Ads {

namespace AM = Vendor::AudioMob;

namespace {
// Falls back to a default configuration when there are no settings, no text or no readable JSON,
// so the caller just tests the fields for being empty. Only text that is present but unreadable is
// logged.
AudioMobConfig LocalConfig() {
    const auto settings = ZantrySettings::Get();
    if (!settings) return {};
    const auto& text = settings->GetAudioMobConfig();
    if (!text || text->empty()) return {};
    if (auto config = Engine::JsonUtility::FromJson<AudioMobConfig>(*text)) return *config;
    AdsLogger::Main().WarnTag(AudioMobAdsNetwork::TAG,
                              "The local AudioMob configuration cannot be read; it is ignored.");
    return {};
}
}  // namespace

// The slot numbers must match those in Subscribe(), since each token is removed from the event
// that issued it.
AudioMobAdsNetwork::~AudioMobAdsNetwork() {
    if (!_audioMobPlugin) return;
    _audioMobPlugin->OnAdPlaybackStatusChanged.Remove(_subscriptions[0]);
    _audioMobPlugin->OnAdClicked.Remove(_subscriptions[1]);
    _audioMobPlugin->OnAdPaid.Remove(_subscriptions[2]);
    _audioMobPlugin->OnAdFailed.Remove(_subscriptions[3]);
}

void AudioMobAdsNetwork::Initialize(bool consent, bool, std::shared_ptr<IAudioAdsEvents> audioAdsEvents) {
    // The flag is set before the template is created, so a later call is ignored even if the first
    // one stopped at a missing template or plug-in.
    if (_initializeCalled) return;
    const AudioMobConfig local = LocalConfig();
    _adUnit = local.adUnit;
    _audioAdsEvents = std::move(audioAdsEvents);
    if (!local.apiKey.empty()) AM::AudioMobSettings::SetApiKey(local.apiKey);
    // The registered configuration overrides the local one field by field, and an empty field
    // overrides nothing. With a local key K1 and unit U1 and a registered unit U2 without a key,
    // the result is K1 and U2.
    _config = ZantryMoxel::GetItem<AudioMobConfig>();
    if (_config) {
        if (!_config->apiKey.empty()) AM::AudioMobSettings::SetApiKey(_config->apiKey);
        if (!_config->adUnit.empty()) _adUnit = _config->adUnit;
    }
    _initializeCalled = true;
    AM::AudioMobSettings::SetLoggingMode(AM::LoggingMode::OnlyErrors);
    if (Core::Utils::DevelopmentBuild::IsDevelopmentBuild())
        AM::AudioMobSettings::SetLoggingMode(AM::LoggingMode::AllLogs);
    // Must stay ahead of the instantiation below: the plug-in reads the consent from this key, and
    // started earlier it would find an old value or none.
    Engine::PlayerPrefs::SetInt(CONSENT_KEY, consent ? 1 : 0);
    Engine::PlayerPrefs::Save();

    Engine::GameObject* prefab = Engine::Templates::Instantiate(PREFAB_NAME);
    if (!prefab) {
        AdsLogger::Main().ErrorTag(TAG, std::string("The template ") + PREFAB_NAME +
                                            " is missing: no audio ad can play.");
        return;
    }
    Engine::World::DontDestroyOnLoad(prefab);
    _audioMobPlugin = prefab->GetComponent<AM::AudioMobPlugin>();
    // The canvas may be missing: ads then still play, but ShowAudioAd does not place them.
    _audioMobCanvas = prefab->GetComponentInChildren<AudioMobCanvas>();
    if (!_audioMobPlugin) {
        AdsLogger::Main().ErrorTag(TAG, "The AudioMob template has no plug-in component.");
        return;
    }
    // Subscribed before the plug-in is initialized, so that no report can come before its handler.
    Subscribe();
    std::weak_ptr<AudioMobAdsNetwork> self = weak_from_this();
    _audioMobPlugin->Initialize([self](bool success) {
        if (auto network = self.lock()) network->OnAudioMobInitialized(success);
    });
}

void AudioMobAdsNetwork::Subscribe() {
    // The callbacks hold a weak pointer, so they do not keep the network alive and do nothing once
    // it is gone. This needs the network to be owned by a shared_ptr; otherwise the weak pointer
    // is empty and reports are silently dropped.
    std::weak_ptr<AudioMobAdsNetwork> self = weak_from_this();
    _subscriptions[0] = _audioMobPlugin->OnAdPlaybackStatusChanged.Add(
        [self](const AM::AudioAd& ad, AM::AdPlaybackStatus status) {
            if (auto n = self.lock()) n->OnPlaybackStatusChanged(ad, status);
        });
    _subscriptions[1] = _audioMobPlugin->OnAdClicked.Add([self](const AM::AudioAd& ad) {
        if (auto n = self.lock()) n->OnAdClicked(ad);
    });
    _subscriptions[2] = _audioMobPlugin->OnAdPaid.Add([self](const AM::AudioAd& ad) {
        if (auto n = self.lock()) n->OnAdPaid(ad);
    });
    _subscriptions[3] =
        _audioMobPlugin->OnAdFailed.Add([self](const AM::AudioAd& ad, AM::AdFailureReason reason) {
            if (auto n = self.lock()) n->OnAdFailed(ad, reason);
        });
}

void AudioMobAdsNetwork::OnAudioMobInitialized(bool success) {
    if (success) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // OnFullscreenAdShow and OnApplicationPause do nothing until this is set.
            _sdkInitialized = true;
        }
        AdsLogger::Main().DebugTag(TAG, "AudioMob initialization succeed.");
    } else {
        AdsLogger::Main().WarnTag(TAG, "AudioMob initialization failed.");
    }
}

bool AudioMobAdsNetwork::SdkInitialized() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _sdkInitialized;
}

// Returns a copy, so callers can query the plug-in with that id after the lock is released. The
// mutex is not recursive: calling this while holding it would deadlock.
std::optional<std::string> AudioMobAdsNetwork::AdUnitId() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _adUnitId;
}

// Takes a pointer to the event member, so one function serves all the network events. The network
// is looked up again when the task runs, and the event is dropped if it has been destroyed by
// then.
void AudioMobAdsNetwork::RaiseOnMain(Engine::Event<> IAudioAdsNetwork::*event) {
    std::weak_ptr<AudioMobAdsNetwork> self = weak_from_this();
    Utils::EngineThreadExecutor::Execute([self, event] {
        if (auto network = self.lock()) ((*network).*event).Invoke();
    });
}

void AudioMobAdsNetwork::OnAdPaid(const AM::AudioAd& ad) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Holds the unit's id for now; the Started status replaces it with the id of the ad
        // itself.
        _adUnitId = ad.adUnitId;
    }
    if (_audioAdsEvents) _audioAdsEvents->Triggered(NAME, true);
}

void AudioMobAdsNetwork::OnAdFailed(const AM::AudioAd&, AM::AdFailureReason reason) {
    if (_audioAdsEvents) {
        // The request is reported as triggered without success before the reason follows, so
        // analytics see a trigger ahead of the failure.
        _audioAdsEvents->Triggered(NAME, false);
        _audioAdsEvents->Failed(NAME, AM::ToString(reason));
    }
    RaiseOnMain(&IAudioAdsNetwork::AudioAdFailed);
}

void AudioMobAdsNetwork::OnAdClicked(const AM::AudioAd&) {
    if (_audioAdsEvents) _audioAdsEvents->Clicked(NAME);
}

void AudioMobAdsNetwork::OnPlaybackStatusChanged(const AM::AudioAd& ad, AM::AdPlaybackStatus status) {
    using S = AM::AdPlaybackStatus;
    switch (status) {
        case S::Started: {
            RaiseOnMain(&IAudioAdsNetwork::AudioAdShown);
            {
                std::lock_guard<std::mutex> lock(_mutex);
                _adUnitId = ad.id;
            }
            // Without a hub nobody takes the revenue, so the price is not looked up.
            if (!_audioAdsEvents) return;
            _audioAdsEvents->ShowSuccess(NAME);
            const float ecpm = _audioMobPlugin ? _audioMobPlugin->GetAdEcpm(ad.id).Value : 0.0f;
            // The eCPM covers a thousand impressions and one is reported here: 2.5 becomes 0.0025.
            _audioAdsEvents->Impression(NAME, static_cast<double>(ecpm) / 1000.0);
            return;
        }
        // Not an end: the ad goes on after them.
        case S::Paused:
        case S::Resumed:
            return;
        case S::Stopped:
        case S::Finished:
        // All three ends count as watched. A skip adds Closed for the analytics and then
        // UserSkipTriggered, posted after AudioAdClosed so that listeners hear of the end first.
        case S::Skipped: {
            RaiseOnMain(&IAudioAdsNetwork::AudioAdClosed);
            {
                std::lock_guard<std::mutex> lock(_mutex);
                _adUnitId.reset();
                // Cleared together with the id, so that a pause of this ad cannot lead to the
                // resuming of a later one.
                _pausedByAdapter = false;
            }
            if (_audioAdsEvents) _audioAdsEvents->Watched(NAME);
            if (status != S::Skipped) return;
            if (_audioAdsEvents) _audioAdsEvents->Closed(NAME);
            RaiseOnMain(&IAudioAdsNetwork::UserSkipTriggered);
            return;
        }
        // A status not listed above is treated as a failure, with its name as the reason.
        // Listeners get AudioAdClosed and then AudioAdFailed.
        default: {
            RaiseOnMain(&IAudioAdsNetwork::AudioAdClosed);
            {
                std::lock_guard<std::mutex> lock(_mutex);
                _adUnitId.reset();
                _pausedByAdapter = false;
            }
            if (_audioAdsEvents) _audioAdsEvents->Failed(NAME, AM::ToString(status));
            RaiseOnMain(&IAudioAdsNetwork::AudioAdFailed);
            return;
        }
    }
}

AudioAdState AudioMobAdsNetwork::GetState() {
    try {
        if (!_audioMobPlugin) return AudioAdState::TooEarly;
        const auto key = AdUnitId();
        return key && _audioMobPlugin->GetAdStatus(*key) == AM::AdStatus::Playing
                   ? AudioAdState::ShowingAd
                   : AudioAdState::Ready;
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTag(TAG, e.what());
        ZantryMoxel::LogException(e);
        // Raised directly instead of through RaiseOnMain, so the listeners have run before this
        // method returns.
        AudioAdFailed.Invoke();
        return AudioAdState::Misconfigured;
    }
}

// True means that the request was passed to the plug-in, not that an ad plays; the outcome arrives
// through the events. If GetState() throws inside, it has already raised AudioAdFailed and returns
// Misconfigured, so this method returns false without raising it again.
bool AudioMobAdsNetwork::ShowAudioAd(IAudioAdPositionBehaviour* position) {
    try {
        const AudioAdState state = GetState();
        AudioAdsLog::LogIssues(TAG, state);
        if (state != AudioAdState::Ready) return false;
        // Placed before the ad is requested. Without a position the canvas is left as it was.
        if (position && _audioMobCanvas) {
            const Engine::Vector2 at = position->GetPercentPosition();
            _audioMobCanvas->SetPercentPosition(at.x, at.y);
        }
        _audioMobPlugin->PlayAd(_adUnit);
        return true;
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTag(TAG, e.what());
        ZantryMoxel::LogException(e);
        AudioAdFailed.Invoke();
        return false;
    }
}

// Only asks for the stop: the id is cleared and AudioAdClosed raised when the plug-in reports the
// end.
void AudioMobAdsNetwork::CloseAudioAd() {
    if (_audioMobPlugin) _audioMobPlugin->StopAd(_adUnit);
}

void AudioMobAdsNetwork::OnFullscreenAdShow() {
    if (!SdkInitialized() || !_audioMobPlugin) return;
    const auto key = AdUnitId();
    // The mark is set just for an ad that is playing now. One that something else has already
    // paused is not claimed, and so is not resumed on the application's return.
    if (key && _audioMobPlugin->GetAdStatus(*key) == AM::AdStatus::Playing) {
        std::lock_guard<std::mutex> lock(_mutex);
        _pausedByAdapter = true;
    }
    _audioMobPlugin->PauseAd(_adUnit);
}

void AudioMobAdsNetwork::OnApplicationPause(bool paused) {
    // A background must not restart the sound; only the return does, and only for an ad
    // this adapter paused.
    if (paused || !SdkInitialized() || !_audioMobPlugin) return;
    const auto key = AdUnitId();
    if (!key || _audioMobPlugin->GetAdStatus(*key) != AM::AdStatus::Paused) return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Tested and cleared under one lock, so one pause leads to at most one resume. The lock is
        // released before the plug-in is called.
        if (!_pausedByAdapter) return;
        _pausedByAdapter = false;
    }
    _audioMobPlugin->ResumeAd(*key);
}

// A paused ad does not count as showing, although its id is still held.
bool AudioMobAdsNetwork::IsShowingAd() {
    if (!_audioMobPlugin) return false;
    const auto key = AdUnitId();
    return key && _audioMobPlugin->GetAdStatus(*key) == AM::AdStatus::Playing;
}

double AudioMobAdsNetwork::GetLoadedCpm() {
    // -1.0 stands for no price at all, as distinct from a price of zero.
    if (!_audioMobPlugin) return -1.0;
    return static_cast<double>(_audioMobPlugin->GetAdEcpm(_adUnit).Value);
}

}  // namespace Zantry::Moxel::Internal::Ads
