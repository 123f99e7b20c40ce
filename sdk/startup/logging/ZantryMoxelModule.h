#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal {

// The SDK modules whose log categories one bit of the stored module mask switches.
enum class ZantryMoxelModule : int32_t {
    NONE = 0,
    ADS = 1,
    ANALYTICS = 2,
    APP_RATER = 4,
    CROSS_PROMO = 8,
    PRIVACY = 16,
    ZANTRY_ORVEL = 32,
    COMMON = 128,
    ALL_MODULES = 255,
};

constexpr int32_t ToCode(ZantryMoxelModule module) {
    return static_cast<int32_t>(module);
}

}  // namespace Zantry::Moxel::Internal
