#pragma once

#include <functional>

#include "sdk/ads/fake/FakeAd.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

// A placeholder that the player closes.
class FakeClosableAd : public FakeAd {
public:
    std::function<void()> onClose;

    // Hides the view, then tells the owner.
    void Close();
};

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
