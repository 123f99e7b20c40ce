#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "sdk/ads/audio/AudioAdConfig.h"
#include "sdk/ads/audio/IAudioAdsNetwork.h"
#include "sdk/startup/dependencies/SDK.h"
#include "vendor/audiomob/AudioMobTypes.h"

namespace Vendor::AudioMob {
class AudioMobPlugin;
}

namespace Zantry::Moxel::Internal::Ads {

class AudioMobCanvas;

// AudioMob through its engine plug-in. The plug-in reports on its own thread: the hub is
// told there (it raises on the main thread itself), while the network events and the state
// they change are handed to the main thread.
class AudioMobAdsNetwork final : public IAudioAdsNetwork,
                                 public std::enable_shared_from_this<AudioMobAdsNetwork> {
public:
    static constexpr const char* TAG = "AudioMobAdsNetwork";
    static constexpr const char* NAME = "audiomob";
    static constexpr const char* PREFAB_NAME = "AudioMobPrefab";
    static constexpr const char* CONSENT_KEY = "AM_GDPR_Consent";

    ~AudioMobAdsNetwork() override;

    std::string Name() const override { return NAME; }
    void Initialize(bool consent, bool isCcpaApplicable,
                    std::shared_ptr<IAudioAdsEvents> audioAdsEvents) override;
    void OnApplicationPause(bool paused) override;
    AudioAdState GetState() override;
    bool ShowAudioAd(IAudioAdPositionBehaviour* position) override;
    void CloseAudioAd() override;
    bool IsShowingAd() override;
    void OnFullscreenAdShow() override;
    double GetLoadedCpm() override;

    Vendor::AudioMob::AudioMobPlugin* Plugin() const { return _audioMobPlugin; }
    bool SdkInitialized() const;
    std::string AdUnit() const { return _adUnit; }
    std::optional<std::string> AdUnitId() const;

private:
    void Subscribe();
    void OnAudioMobInitialized(bool success);
    void OnPlaybackStatusChanged(const Vendor::AudioMob::AudioAd& ad,
                                 Vendor::AudioMob::AdPlaybackStatus status);
    void OnAdPaid(const Vendor::AudioMob::AudioAd& ad);
    void OnAdFailed(const Vendor::AudioMob::AudioAd& ad, Vendor::AudioMob::AdFailureReason reason);
    void OnAdClicked(const Vendor::AudioMob::AudioAd& ad);
    // Raises a network event on the main thread, while this network lives.
    void RaiseOnMain(Engine::Event<> IAudioAdsNetwork::*event);

    Engine::Ref<Vendor::AudioMob::AudioMobPlugin> _audioMobPlugin;
    Engine::Ref<AudioMobCanvas> _audioMobCanvas;
    std::shared_ptr<const AudioMobConfig> _config;
    std::shared_ptr<IAudioAdsEvents> _audioAdsEvents;
    std::string _adUnit;
    bool _initializeCalled = false;
    // What the plug-in's thread writes and the main thread reads.
    mutable std::mutex _mutex;
    std::optional<std::string> _adUnitId;
    bool _sdkInitialized = false;
    // Only an ad this adapter paused (under a full-screen ad) is resumed.
    bool _pausedByAdapter = false;
    int _subscriptions[4] = {0, 0, 0, 0};
};

// AudioMob in the debugger's list of integrated SDKs.
class AudioMobAudioAdsSDK {
public:
    static constexpr const char* VERSION = "10.2.2";
    Build::SDK GetSDKInformations() const { return {"AudioMob", {VERSION, VERSION, VERSION}}; }
};

}  // namespace Zantry::Moxel::Internal::Ads
