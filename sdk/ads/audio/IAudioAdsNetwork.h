#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/ads/audio/AudioAdState.h"

namespace Zantry::Moxel::Internal::Ads {

class IAudioAdPositionBehaviour;
class IAudioAdsEvents;

// One audio ad network as the manager drives it. Main thread; the four events are raised
// on the main thread too.
class IAudioAdsNetwork {
public:
    virtual ~IAudioAdsNetwork() = default;
    virtual std::string Name() const = 0;

    Engine::Event<> UserSkipTriggered;
    Engine::Event<> AudioAdFailed;
    Engine::Event<> AudioAdShown;
    Engine::Event<> AudioAdClosed;

    virtual void Initialize(bool consent, bool isCcpaApplicable,
                            std::shared_ptr<IAudioAdsEvents> audioAdsEvents) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual AudioAdState GetState() = 0;
    // True: playback requested.
    virtual bool ShowAudioAd(IAudioAdPositionBehaviour* position) = 0;
    virtual void CloseAudioAd() = 0;
    virtual bool IsShowingAd() = 0;
    virtual void OnFullscreenAdShow() = 0;
    virtual double GetLoadedCpm() = 0;
};

// Every network class of the program, one new instance each, in registration order.
class AudioAdsNetworks {
public:
    using Factory = std::function<std::shared_ptr<IAudioAdsNetwork>()>;
    // AudioMob is always known; others (tests) join here.
    static void Register(Factory factory);
    static void ResetForTests();
    static std::vector<std::shared_ptr<IAudioAdsNetwork>> InstantiateAll();
};

}  // namespace Zantry::Moxel::Internal::Ads
