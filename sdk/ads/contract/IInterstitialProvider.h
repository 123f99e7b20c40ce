#pragma once

#include <memory>

namespace Zantry::Moxel::Internal::Ads {

class IInterstitialAdapter;

// An adapter that serves interstitials: a primary and, optionally, a second one.
class IInterstitialProvider {
public:
    virtual ~IInterstitialProvider() = default;
    virtual std::shared_ptr<IInterstitialAdapter> GetInterstitialAdapter() = 0;
    virtual std::shared_ptr<IInterstitialAdapter> GetSecondInterstitialAdapter() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
