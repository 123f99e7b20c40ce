#pragma once

#include <memory>
#include <string>

#include "sdk/ads/audio/IAudioAdsNetwork.h"

namespace Zantry::Moxel::Internal::Ads {

// A main audio ad network and an optional fallback, picked by name among every network of
// the program; the fallback is tried when the main one refuses or fails a show.
class CompositeAudioAdsNetwork final : public IAudioAdsNetwork {
public:
    static constexpr char AD_NETWORK_SEPARATOR = '/';

    ~CompositeAudioAdsNetwork() override;

    // "main" or "main/fallback", names compared exactly; true when a main network is set.
    bool TrySetFallback(const std::string& names);

    std::shared_ptr<IAudioAdsNetwork> CurrentAdNetwork() const { return _currentAdNetwork; }
    std::shared_ptr<IAudioAdsNetwork> MainAdNetwork() const { return _mainAdNetwork; }
    std::shared_ptr<IAudioAdsNetwork> FallbackAdNetwork() const { return _fallbackAdNetwork; }

    std::string Name() const override { return _name; }
    void Initialize(bool consent, bool isCcpaApplicable,
                    std::shared_ptr<IAudioAdsEvents> audioAdsEvents) override;
    void OnApplicationPause(bool paused) override;
    AudioAdState GetState() override;
    bool ShowAudioAd(IAudioAdPositionBehaviour* position) override;
    void CloseAudioAd() override;
    bool IsShowingAd() override;
    void OnFullscreenAdShow() override;
    double GetLoadedCpm() override;

private:
    struct PositionData {
        IAudioAdPositionBehaviour* obj = nullptr;
    };
    void Relay(IAudioAdsNetwork& network);
    void Unrelay(IAudioAdsNetwork& network);
    void OnFailed(const IAudioAdsNetwork* from);
    bool TryShow(const std::shared_ptr<IAudioAdsNetwork>& network);

    std::string _name;
    std::shared_ptr<IAudioAdsNetwork> _currentAdNetwork;
    std::shared_ptr<IAudioAdsNetwork> _mainAdNetwork;
    std::shared_ptr<IAudioAdsNetwork> _fallbackAdNetwork;
    std::unique_ptr<PositionData> _positionData;
};

}  // namespace Zantry::Moxel::Internal::Ads
