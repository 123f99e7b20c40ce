#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "sdk/ads/audio/AudioAdConfig.h"
#include "sdk/ads/audio/AudioAdState.h"
#include "sdk/ads/audio/IAudioAdsTimeProvider.h"

namespace Zantry::Moxel::Internal::Analytics {
struct GameStartedParameters;
struct GameFinishedParameters;
class AdShownEventAnalyticsInfo;
}  // namespace Zantry::Moxel::Internal::Analytics

namespace Zantry::Moxel::Internal::Ads {

class AudioAdsGracePeriod;
class IAdsConfigurationProvider;
class IAudioAdPositionBehaviour;
class IAudioAdsEvents;
class IAudioAdsNetwork;

// Decides when an audio ad is attempted: every gameStartTriggerFrequency game starts, after
// the grace period, past the cool-down, with a marker placed and none playing. Main thread.
class AudioAdsManager {
public:
    static constexpr const char* TAG = "AudioAdsManager";

    static AudioAdsManager& Instance();

    Engine::Event<> OnUserClose;
    Engine::Event<> OnShown;
    Engine::Event<> OnClosed;

    // `config` is the remote record (none when absent); no time provider: the real clocks.
    void Initialize(const IAdsConfigurationProvider& configurationProvider,
                    std::shared_ptr<const AudioAdConfig> config,
                    std::shared_ptr<IAudioAdsEvents> audioAdsEvents,
                    std::shared_ptr<IAudioAdsTimeProvider> timeProvider = nullptr);
    void OnApplicationPause(bool paused);
    bool ShowAudioAd();
    // Closes a playing ad, or attempts one (the debugger's button).
    void ShowOrHideAudioAd();
    void LinkAudioAdPositionToObject(IAudioAdPositionBehaviour* marker);
    // Forgets the marker when it is the current one (a destroyed marker).
    void UnlinkAudioAdPositionObject(const IAudioAdPositionBehaviour* marker);

    bool IsEnabled() const { return _isEnabled; }
    std::shared_ptr<IAudioAdsNetwork> GetCurrentAudioAdNetwork() const {
        return _currentAudioAdNetwork;
    }
    std::shared_ptr<const AudioAdConfig> GetCurrentAudioAdConfig() const {
        return _currentAudioAdConfig;
    }
    std::optional<std::string> AdNetworkName() const { return GetAdNetworkName(); }
    std::optional<std::string> GetAdNetworkName() const;
    AudioAdState GetState() const;
    // (elapsed, required) of the running wait; (-1, -1) without configuration.
    std::pair<float, float> GetTimer() const;
    double GetLoadedCpm() const;
    std::shared_ptr<AudioAdsGracePeriod> GetGracePeriod() const { return _gracePeriod; }
    int32_t GameStartCounter() const { return _gameStartCounter; }

    // A fresh manager (tests): unsubscribes and drops everything.
    static void ResetForTests();

private:
    AudioAdsManager() = default;
    bool AssignAudioAdNetwork();
    void RegisterCallbacks();
    void UnregisterCallbacks();
    void InitializeAudioAdNetwork(bool consent, bool isCcpaApplicable);
    void OnGameStart(const Analytics::GameStartedParameters&);
    void OnGameFinished(const Analytics::GameFinishedParameters&);
    void OnRvOrFsShow(const Analytics::AdShownEventAnalyticsInfo&);

    bool _isEnabled = false;
    std::shared_ptr<const AudioAdConfig> _currentAudioAdConfig;
    std::shared_ptr<IAudioAdsNetwork> _currentAudioAdNetwork;
    int32_t _gameStartCounter = 0;
    float _lastAudioAdTime = std::numeric_limits<float>::lowest();
    IAudioAdPositionBehaviour* _audioAdPositionObject = nullptr;
    std::shared_ptr<IAudioAdsEvents> _audioAdsEvents;
    std::shared_ptr<AudioAdsGracePeriod> _gracePeriod;
    std::shared_ptr<IAudioAdsTimeProvider> _timeProvider;
    bool _subscribed = false;
};

}  // namespace Zantry::Moxel::Internal::Ads
