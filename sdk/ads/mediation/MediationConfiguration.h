#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Record.h"
#include "sdk/startup/settings/MediationType.h"

namespace Zantry::Moxel::Internal::Ads {

// Remote-configuration record: the production mediation this player should run.
struct MediationConfiguration {
    std::string mediation;

    // A case-insensitive name or a number of a defined MediationType, surrounding white
    // space ignored; the fake and the Quav mediations are never accepted. On false,
    // `mediation` is Fake (0).
    static bool TryParseMediation(std::string_view text, MediationType& mediation);
    bool TryGetMediationType(MediationType& mediation) const;
};

ENGINE_RECORD(MediationConfiguration, mediation)

}  // namespace Zantry::Moxel::Internal::Ads
