#pragma once

#include <functional>

#include "sdk/ads/formats/IAdAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

// A banner format object.
class IBannerAdapter : public IAdAdapter {
public:
    virtual void Hide() = 0;
    // onBannerDisplayed runs with the banner's height at every displayed banner until Hide.
    virtual void Show(std::function<void(float)> onBannerDisplayed) = 0;
    virtual void Destroy() = 0;
    virtual float GetNativeBannerHeightInDp() = 0;
    virtual float GetNativeBannerHeightInPx() = 0;
    virtual void PauseAutoRefresh() = 0;
    virtual void ResumeAutoRefresh() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
