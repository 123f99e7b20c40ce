#pragma once

namespace Zantry::Moxel::Internal::Ads {

// The consent calls of Meta's audience network.
class IFacebookEngineWrapper {
public:
    virtual ~IFacebookEngineWrapper() = default;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
