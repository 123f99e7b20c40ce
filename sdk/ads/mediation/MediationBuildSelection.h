#pragma once

#include <optional>
#include <vector>

#include "sdk/startup/settings/MediationType.h"

namespace Zantry::Moxel::Internal::Ads {

// The mediations this build is pinned to; none in this build.
class MediationBuildSelection {
public:
    static const std::vector<MediationType>& PinnedMediations();
    // The only pinned mediation when exactly one is pinned.
    static std::optional<MediationType> Pinned();
    // True when nothing is pinned or the mediation is.
    static bool IsIncluded(MediationType mediation);
};

}  // namespace Zantry::Moxel::Internal::Ads
