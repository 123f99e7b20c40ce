#pragma once

#include "sdk/ads/privacy/IFacebookEngineWrapper.h"

namespace Zantry::Moxel::Internal::Ads {

class FacebookEngineWrapper {
public:
    // Created on first use; on Android always the Android variant.
    static IFacebookEngineWrapper& Instance();
};

}  // namespace Zantry::Moxel::Internal::Ads
