/*
 * Runs audio ads from configuration to playback. Initialize picks the remote or local record,
 * finds the network it names, starts the grace period and subscribes to game and ad events; if the
 * record or the network name is no use, the manager stays disabled. From then on game starts lead
 * through OnGameStart to ShowAudioAd, which asks GetState whether an ad may play and then hands
 * the position marker to the network. The game start counter is cleared and the cool-down
 * restarted only when the network accepts an ad.
 */
#include "sdk/ads/audio/AudioAdsManager.h"

#include <algorithm>
#include <cctype>

#include "engine/storage/JsonUtility.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/audio/AudioAdsGracePeriod.h"
#include "sdk/ads/audio/AudioAdsLog.h"
#include "sdk/ads/audio/CompositeAudioAdsNetwork.h"
#include "sdk/ads/audio/IAudioAdPositionBehaviour.h"
#include "sdk/ads/audio/IAudioAdsEvents.h"
#include "sdk/ads/config/IAdsConfigurationProvider.h"
#include "sdk/ads/config/IAdsPrivacyProvider.h"
#include "sdk/ads/config/IAudioAdsSettingsProvider.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/ads/RewardedEvents.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/core/utils/PlatformUtils.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
using Analytics::AdShownEventAnalyticsInfo;
using Analytics::AnalyticsManager;
using Analytics::GameFinishedParameters;
using Analytics::GameStartedParameters;

// Returns a reference to the pointer itself, so Instance can fill it and ResetForTests can clear
// it.
AudioAdsManager*& Slot() {
    static AudioAdsManager* instance = nullptr;
    return instance;
}

// Trims both ends and lowers the case, so " Fake " is looked up as "fake". A name of spaces alone
// becomes empty, which AssignAudioAdNetwork rejects.
std::string Normalised(std::string name) {
    // The character is taken as unsigned because std::isspace and std::tolower are undefined for
    // negative values other than EOF.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    name.erase(name.begin(), std::find_if(name.begin(), name.end(), notSpace));
    name.erase(std::find_if(name.rbegin(), name.rend(), notSpace).base(), name.end());
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Never returns null: missing, empty or unreadable text gives a default record, so Initialize can
// read the frequency without a check.
std::shared_ptr<const AudioAdConfig> LocalConfig(const IAudioAdsSettingsProvider& settings) {
    const std::optional<std::string> text = Core::Utils::PlatformUtils::ENGINE_IOS
                                                ? settings.GetIosAudioAdConfig()
                                                : settings.GetAndroidAudioAdConfig();
    if (!text || text->empty()) return std::make_shared<AudioAdConfig>();
    if (auto config = Engine::JsonUtility::FromJson<AudioAdConfig>(*text))
        return std::make_shared<AudioAdConfig>(*config);
    AdsLogger::Main().WarnTag(AudioAdsManager::TAG,
                              "The local audio ad configuration cannot be read: audio ads stay "
                              "disabled.");
    return std::make_shared<AudioAdConfig>();
}
}  // namespace

AudioAdsManager& AudioAdsManager::Instance() {
    AudioAdsManager*& slot = Slot();
    if (!slot) slot = new AudioAdsManager();
    return *slot;
}

void AudioAdsManager::ResetForTests() {
    AudioAdsManager*& slot = Slot();
    if (!slot) return;
    // Must come before the delete, since the event delegates are bound to this object.
    slot->UnregisterCallbacks();
    delete slot;
    slot = nullptr;
}

void AudioAdsManager::Initialize(const IAdsConfigurationProvider& configurationProvider,
                                 std::shared_ptr<const AudioAdConfig> config,
                                 std::shared_ptr<IAudioAdsEvents> audioAdsEvents,
                                 std::shared_ptr<IAudioAdsTimeProvider> timeProvider) {
    _timeProvider = timeProvider ? std::move(timeProvider)
                                 : std::make_shared<AudioAdsTimeProvider>();
    if (_isEnabled) return;
    _audioAdsEvents = std::move(audioAdsEvents);
    const auto settings = configurationProvider.GetAudioAdsSettingsProvider();
    if (settings && settings->UseRemoteConfig()) {
        // With remote configuration on, a missing record is not replaced by the local one. The
        // default record keeps config non-null for the lines below.
        if (!config) {
            AdsLogger::Main().WarnTag(
                TAG,
                "Remote AudioAdConfig is absent: audio ads stay disabled. The local legacy audio "
                "ad configuration is ignored while remote config is enabled.");
            config = std::make_shared<AudioAdConfig>();
        }
    } else {
        config = settings ? LocalConfig(*settings) : std::make_shared<AudioAdConfig>();
    }
    // Stored before the checks, so GetTimer and GetCurrentAudioAdConfig report the record even
    // when audio ads stay disabled.
    _currentAudioAdConfig = config;

    if (config->gameStartTriggerFrequency == 0) {
        AdsLogger::Main().InfoTag(TAG,
                                  "The audio ad network won't be initialized because the game "
                                  "start frequency of the configuration is set to 0.");
        return;
    }
    if (!AssignAudioAdNetwork()) return;
    _isEnabled = true;
    _gracePeriod = std::make_shared<AudioAdsGracePeriod>(
        config->firstAudioAdGracePeriod, config->nextAudioAdGracePeriod, _timeProvider);
    // Without a runner the period still advances through OnGameStart and OnGameFinished, but only
    // when a game ends.
    if (auto* runner = ZantryMoxelBehaviour::AddComponent<AudioAdsGracePeriodRunner>(false))
        runner->Set(_gracePeriod);
    // Comes after the config, network and grace period are in place, because the game handlers
    // read the config without a null check.
    RegisterCallbacks();
    const auto privacy = configurationProvider.GetPrivacyProvider();
    InitializeAudioAdNetwork(privacy && privacy->ExplicitConsentGivenForAds(),
                             privacy && privacy->IsCcpaApplicable());
}

bool AudioAdsManager::AssignAudioAdNetwork() {
    const std::string name = Normalised(_currentAudioAdConfig->adNetwork);
    if (name.empty()) {
        AdsLogger::Main().InfoTag(TAG,
                                  "Audio ads module isn't initialized because there is no ad "
                                  "network name in the configuration.");
        return false;
    }
    auto composite = std::make_shared<CompositeAudioAdsNetwork>();
    // The composite becomes the current network only when it knows the name, so an unknown name
    // leaves the pointer as it was.
    if (!composite->TrySetFallback(name)) {
        AdsLogger::Main().WarnTag(TAG,
                                  "The audio ad network called " + name + " hasn't been found.");
        return false;
    }
    _currentAudioAdNetwork = composite;
    return true;
}

void AudioAdsManager::RegisterCallbacks() {
    _subscribed = true;
    AnalyticsManager::OnGameStartedEvent().Add(
        Engine::Delegate<void(const GameStartedParameters&)>::Bind(this, &AudioAdsManager::OnGameStart));
    AnalyticsManager::OnGameFinishedEvent().Add(
        Engine::Delegate<void(const GameFinishedParameters&)>::Bind(this,
                                                                    &AudioAdsManager::OnGameFinished));
    // The two fullscreen ad events are subscribed to only when the record asks for it, while the
    // game events always are.
    if (!_currentAudioAdConfig->killWhenFsOrRvStarts) return;
    const auto onShow =
        Engine::Delegate<void(const AdShownEventAnalyticsInfo&)>::Bind(this, &AudioAdsManager::OnRvOrFsShow);
    Analytics::InterstitialEvents::Instance()->OnShowSuccess.Add(onShow);
    Analytics::RewardedEvents::Instance()->OnShowSuccess.Add(onShow);
}

void AudioAdsManager::UnregisterCallbacks() {
    // Does nothing when Initialize stopped early. Each delegate is rebuilt from the same object
    // and method as in RegisterCallbacks, so the two methods must change together.
    if (!_subscribed) return;
    _subscribed = false;
    AnalyticsManager::OnGameStartedEvent().Remove(
        Engine::Delegate<void(const GameStartedParameters&)>::Bind(this, &AudioAdsManager::OnGameStart));
    AnalyticsManager::OnGameFinishedEvent().Remove(
        Engine::Delegate<void(const GameFinishedParameters&)>::Bind(this,
                                                                    &AudioAdsManager::OnGameFinished));
    const auto onShow =
        Engine::Delegate<void(const AdShownEventAnalyticsInfo&)>::Bind(this, &AudioAdsManager::OnRvOrFsShow);
    Analytics::InterstitialEvents::Instance()->OnShowSuccess.Remove(onShow);
    Analytics::RewardedEvents::Instance()->OnShowSuccess.Remove(onShow);
}

void AudioAdsManager::InitializeAudioAdNetwork(bool consent, bool isCcpaApplicable) {
    auto& network = *_currentAudioAdNetwork;
    // Handlers are added before the network's Initialize, so an event raised during that call can
    // still reach the manager's own events.
    network.UserSkipTriggered.Add(Engine::Delegate<void()>::Keyed(
        static_cast<const void*>(this), [this] { OnUserClose.Invoke(); }));
    // Failures are the network's own business.
    network.AudioAdFailed.Add(
        Engine::Delegate<void()>::Keyed(static_cast<const void*>(this), [] {}));
    network.AudioAdShown.Add(
        Engine::Delegate<void()>::Keyed(static_cast<const void*>(this), [this] { OnShown.Invoke(); }));
    network.AudioAdClosed.Add(Engine::Delegate<void()>::Keyed(static_cast<const void*>(this),
                                                              [this] { OnClosed.Invoke(); }));
    network.Initialize(consent, isCcpaApplicable, _audioAdsEvents);
}

void AudioAdsManager::OnApplicationPause(bool paused) {
    if (_currentAudioAdNetwork) _currentAudioAdNetwork->OnApplicationPause(paused);
}

// The order decides the answer when several reasons apply: a playing ad is reported before a
// missing marker, and a missing marker before an unfinished wait. TooEarly covers both the grace
// period and the cool-down: with a cool-down of 120, 60 seconds after the last ad gives TooEarly
// and 120 gives Ready.
AudioAdState AudioAdsManager::GetState() const {
    if (!_isEnabled) return AudioAdState::Disabled;
    if (!_currentAudioAdNetwork || !_currentAudioAdConfig) return AudioAdState::Misconfigured;
    if (_currentAudioAdNetwork->IsShowingAd()) return AudioAdState::ShowingAd;
    if (!_audioAdPositionObject || !_audioAdPositionObject->IsActiveAndEnabled())
        return AudioAdState::PositionConfigMissing;
    if (!_gracePeriod || !_gracePeriod->GracePeriodEnded()) return AudioAdState::TooEarly;
    // _lastAudioAdTime starts at the lowest float, so before the first ad the difference is huge
    // and the cool-down does not hold it back.
    return _timeProvider->TimeSinceStartup() - _lastAudioAdTime >=
                   static_cast<float>(_currentAudioAdConfig->coolDownBetweenAudioAds)
               ? AudioAdState::Ready
               : AudioAdState::TooEarly;
}

void AudioAdsManager::OnGameStart(const GameStartedParameters&) {
    ++_gameStartCounter;
    if (_gracePeriod) _gracePeriod->StartTimer();
    // The counter is cleared only after a shown ad, so a refusal is retried at the next start:
    // with frequency 3 and a refusal at start 3, start 4 tries again, and once that succeeds start
    // 7 is next.
    if (_gameStartCounter >= _currentAudioAdConfig->gameStartTriggerFrequency && ShowAudioAd())
        _gameStartCounter = 0;
}

bool AudioAdsManager::ShowAudioAd() {
    const AudioAdState state = GetState();
    if (_audioAdsEvents) _audioAdsEvents->PrepareNewImpressionData();
    if (state != AudioAdState::Ready) {
        AudioAdsLog::LogIssues(TAG, state);
        return false;
    }
    if (!_currentAudioAdNetwork->ShowAudioAd(_audioAdPositionObject)) return false;
    // Reached only when the network accepted the ad, so a refusal does not restart the cool-down.
    _lastAudioAdTime = _timeProvider->TimeSinceStartup();
    return true;
}

void AudioAdsManager::ShowOrHideAudioAd() {
    if (_currentAudioAdNetwork && _currentAudioAdNetwork->IsShowingAd())
        _currentAudioAdNetwork->CloseAudioAd();
    else
        ShowAudioAd();
}

void AudioAdsManager::OnGameFinished(const GameFinishedParameters&) {
    // Brings in the time since the last update, so the grace period can end right at the end of a
    // game.
    if (_gracePeriod) _gracePeriod->UpdateTimer();
    if (_currentAudioAdConfig->killWhenGameFinishes && _currentAudioAdNetwork)
        _currentAudioAdNetwork->CloseAudioAd();
}

void AudioAdsManager::OnRvOrFsShow(const AdShownEventAnalyticsInfo&) {
    if (!_currentAudioAdNetwork) return;
    // The close goes first, so the network has been told to stop before it hears of the fullscreen
    // ad.
    if (_currentAudioAdConfig->killWhenFsOrRvStarts) _currentAudioAdNetwork->CloseAudioAd();
    _currentAudioAdNetwork->OnFullscreenAdShow();
}

void AudioAdsManager::LinkAudioAdPositionToObject(IAudioAdPositionBehaviour* marker) {
    _audioAdPositionObject = marker;
}

void AudioAdsManager::UnlinkAudioAdPositionObject(const IAudioAdPositionBehaviour* marker) {
    // Compares first because a newer marker may already be linked when an older one goes; clearing
    // it then would lose the new one.
    if (_audioAdPositionObject == marker) _audioAdPositionObject = nullptr;
}

std::optional<std::string> AudioAdsManager::GetAdNetworkName() const {
    if (!_currentAudioAdNetwork) return std::nullopt;
    return _currentAudioAdNetwork->Name();
}

std::pair<float, float> AudioAdsManager::GetTimer() const {
    if (!_currentAudioAdConfig) return {-1.0f, -1.0f};
    const AudioAdConfig& config = *_currentAudioAdConfig;
    if (_gracePeriod && _gracePeriod->GracePeriodEnded()) {
        const float coolDown = static_cast<float>(config.coolDownBetweenAudioAds);
        // Elapsed time is capped at the required time, so with a cool-down of 120 the pair is
        // (120, 120) before the first ad and (60, 120) 60 seconds after one.
        return {std::min(_timeProvider->TimeSinceStartup() - _lastAudioAdTime, coolDown), coolDown};
    }
    if (AudioAdsGracePeriod::FirstGracePeriodEnded()) {
        const int32_t next = config.nextAudioAdGracePeriod;
        const int32_t elapsed = _gracePeriod ? _gracePeriod->SessionTotalElapsedTime() : 0;
        return {static_cast<float>(std::min(elapsed, next)), static_cast<float>(next)};
    }
    const int32_t first = config.firstAudioAdGracePeriod;
    // This total comes from PlayerPrefs, so it includes earlier sessions: 400 stored of 600 gives
    // (400, 600).
    return {static_cast<float>(std::min(AudioAdsGracePeriod::FirstGracePeriodTotalTime(), first)),
            static_cast<float>(first)};
}

double AudioAdsManager::GetLoadedCpm() const {
    return _currentAudioAdNetwork ? _currentAudioAdNetwork->GetLoadedCpm() : -1.0;
}

}  // namespace Zantry::Moxel::Internal::Ads
