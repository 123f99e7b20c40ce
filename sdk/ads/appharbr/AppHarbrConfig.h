#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Ads::Internal {

// Remote record: whether the ad-quality SDK may start, and keys that replace the
// settings' ones when not empty.
struct AppHarbrConfig {
    bool enabled = false;
    std::string iosAppKey;
    std::string androidAppKey;
};

ENGINE_RECORD(AppHarbrConfig, enabled, iosAppKey, androidAppKey)

}  // namespace Zantry::Moxel::Ads::Internal
