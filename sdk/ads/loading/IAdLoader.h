#pragma once

namespace Zantry::Moxel::Internal::Ads {

// A format object's load policy: it decides whether and when the object's load runs.
class IAdLoader {
public:
    virtual ~IAdLoader() = default;
    // A fresh start, after a show ended.
    virtual void StartLoad() = 0;
    // Go on: at start-up and after a failed load.
    virtual void ContinueLoad() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
