#pragma once

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads {

// Remote switch: pass the game's mute requests to the mediation.
struct MutedAds {
    bool muteAdsForMutedUsers = false;
};

ENGINE_RECORD(MutedAds, muteAdsForMutedUsers)

}  // namespace Zantry::Moxel::Internal::Ads
