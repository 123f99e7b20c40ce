#pragma once

#include <memory>

namespace Zantry::Moxel::Internal::Ads {

class IRewardedVideoAdapter;

// An adapter that serves rewarded videos: a primary and, optionally, a second one.
class IRewardedVideoProvider {
public:
    virtual ~IRewardedVideoProvider() = default;
    virtual std::shared_ptr<IRewardedVideoAdapter> GetRewardedVideoAdapter() = 0;
    virtual std::shared_ptr<IRewardedVideoAdapter> GetSecondRewardedVideoAdapter() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
