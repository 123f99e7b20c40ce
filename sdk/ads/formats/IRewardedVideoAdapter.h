#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/formats/IAdAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

// A rewarded-video format object.
class IRewardedVideoAdapter : public IAdAdapter {
public:
    virtual Engine::Event<>& ShowStarted() = 0;
    // Raised once per resolved show request with whether the reward was earned.
    virtual Engine::Event<bool>& ShowStopped() = 0;
    // onComplete runs exactly once with whether the reward was earned.
    virtual void Show(std::function<void(bool)> onComplete, const std::string& rewardedType) = 0;
    virtual void Load() = 0;
    // A rewarded button of this placement is on screen.
    virtual void OnButtonShown(const std::string& rewardedType) = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
