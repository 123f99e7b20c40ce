#pragma once

#include "engine/core/Math.h"
#include "sdk/ads/contract/AdLoadingState.h"

namespace Zantry::Moxel::Internal::Ads {

class Extensions {
public:
    // The ads debugger page's colour of a state; grey for any value it does not know.
    static Engine::Color ToColor(AdLoadingState state);
};

}  // namespace Zantry::Moxel::Internal::Ads
