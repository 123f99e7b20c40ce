#pragma once

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads {

// Remote switch: pause the banner's auto-refresh while a full-screen ad is on screen.
struct BannerPauseUnderFullscreenConfig {
    bool enabled = false;
};

ENGINE_RECORD(BannerPauseUnderFullscreenConfig, enabled)

}  // namespace Zantry::Moxel::Internal::Ads
