/*
 * Answers which mediations this build may use from one pinned list, which is empty here, so Pinned
 * gives none and IsIncluded accepts everything.
 */
#include "sdk/ads/mediation/MediationBuildSelection.h"

#include <algorithm>

namespace Zantry::Moxel::Internal::Ads {

const std::vector<MediationType>& MediationBuildSelection::PinnedMediations() {
    static const std::vector<MediationType> pinned;
    return pinned;
}

std::optional<MediationType> MediationBuildSelection::Pinned() {
    const auto& pinned = PinnedMediations();
    // Two or more pins leave no single answer, so the choice falls to the later rules.
    if (pinned.size() == 1) return pinned.front();
    return std::nullopt;
}

bool MediationBuildSelection::IsIncluded(MediationType mediation) {
    const auto& pinned = PinnedMediations();
    return pinned.empty() || std::find(pinned.begin(), pinned.end(), mediation) != pinned.end();
}

}  // namespace Zantry::Moxel::Internal::Ads
