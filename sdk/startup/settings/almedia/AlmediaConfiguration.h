#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Almedia {

// The rewards partner's remote-configuration record
// ("Zantry.Moxel.Almedia.AlmediaConfiguration").
struct AlmediaConfiguration {
    bool enabled = false;
    std::string iosIntegrationKey;
    std::string androidIntegrationKey;
    std::string iosLevelUpEventToken;
    std::string androidLevelUpEventToken;
    float usdPrice = 0;
    std::string countryPercentagesJson;
};
ENGINE_RECORD(AlmediaConfiguration, enabled, iosIntegrationKey, androidIntegrationKey,
              iosLevelUpEventToken, androidLevelUpEventToken, usdPrice, countryPercentagesJson)

// Registers the record with the engine's type registry, so remote configuration can read
// it by its full type name. The app calls it once at start-up.
void RegisterAlmediaRecordTypes();

}  // namespace Zantry::Moxel::Almedia
