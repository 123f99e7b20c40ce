#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/formats/IAdAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

// An interstitial format object.
class IInterstitialAdapter : public IAdAdapter {
public:
    // Raised when a loaded ad is about to be shown.
    virtual Engine::Event<>& ShowStarted() = 0;
    // Raised once per resolved show request with whether the ad was shown.
    virtual Engine::Event<bool>& ShowStopped() = 0;
    // onComplete runs exactly once with whether the ad was shown.
    virtual void Show(std::function<void(bool)> onComplete,
                      const std::string& interstitialType) = 0;
    virtual void Load() = 0;
    virtual bool IsShowing() const = 0;
    // Why this interstitial stands in for a rewarded video; empty when it does not.
    virtual void SetReplaceReason(const std::string& reason) = 0;
    virtual bool IsReplacingRewarded() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
