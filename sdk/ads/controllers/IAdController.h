#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Ads {

// A format controller as the manager and the replacement rule ask it.
class IAdController {
public:
    virtual ~IAdController() = default;
    // The id of the ad a show would use; `unitId` is not used.
    virtual std::string GetImpressionId(const std::string& unitId) = 0;
    virtual bool IsLoaded() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
