#pragma once

#include <memory>
#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Ads {

// The settings asset with the ads templates: the resource "AdsPrefabsSettings".
struct AdsPrefabsSettings {
    static constexpr const char* NAME = "AdsPrefabsSettings";

    // The banner background's template name; empty when not set.
    std::string bannerBackgroundPrefab;

    // Loaded on first use and kept; a missing asset is looked for again at the next call.
    static std::shared_ptr<const AdsPrefabsSettings> Instance();

    struct Internal {
        static void ResetCache();
    };
};

ENGINE_RECORD(AdsPrefabsSettings, bannerBackgroundPrefab)

}  // namespace Zantry::Moxel::Internal::Ads
