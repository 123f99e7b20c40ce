#pragma once

#include "sdk/ads/fake/FakeAd.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

// The placeholder banner at the bottom of the screen.
class FakeBannerAd final : public FakeAd {
public:
    // The fake banner's height in density-independent units: a 50-unit banner on a
    // 1920-pixel screen, scaled with the screen's height.
    static float NativeHeight();

    void Start() override;
    void StartAd() override;
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
