/*
 * Names a load track's stages; the controller starts loads only from Idle.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Ads::Nefta {

enum class NeftaAdRequestState : int32_t {
    Idle = 0,
    LoadingWithInsights = 1,
    Loading = 2,
    Ready = 3,
    Shown = 4
};

}  // namespace Zantry::Moxel::Internal::Ads::Nefta
