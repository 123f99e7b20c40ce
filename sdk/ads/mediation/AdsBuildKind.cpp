/*
 * Answers the debug-build question from a process-wide pin when one is set, otherwise from the
 * development-build option.
 */
#include "sdk/ads/mediation/AdsBuildKind.h"

#include "sdk/core/utils/DevelopmentBuild.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
std::optional<bool>& Pinned() {
    static std::optional<bool> pinned;
    return pinned;
}
}  // namespace

bool AdsBuildKind::IsDebugBuild() {
    // Tests for presence, so a pinned false is returned as well.
    if (Pinned()) return *Pinned();
    return Core::Utils::DevelopmentBuild::IsDevelopmentBuild();
}

void AdsBuildKind::Internal::SetDebugBuild(std::optional<bool> isDebugBuild) {
    Pinned() = isDebugBuild;
}

}  // namespace Zantry::Moxel::Internal::Ads
