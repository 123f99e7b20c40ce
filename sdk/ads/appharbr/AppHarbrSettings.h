#pragma once

#include <memory>
#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Ads::Internal {

// The build's settings asset of the ad-quality SDK.
struct AppHarbrSettings {
    bool debugMode = false;
    // Shown in the ads debugger page only.
    bool alwaysBlock = false;
    bool alwaysReport = false;
    std::string iosAppKey;
    std::string androidAppKey;

    // The key of the platform the build runs on.
    const std::string& GetAppKey() const;

    // The asset of that resource name; none when the build has none or it cannot be read.
    static std::shared_ptr<const AppHarbrSettings> Load(const std::string& resourceName);
};

ENGINE_RECORD(AppHarbrSettings, debugMode, alwaysBlock, alwaysReport, iosAppKey, androidAppKey)

}  // namespace Zantry::Moxel::Ads::Internal
