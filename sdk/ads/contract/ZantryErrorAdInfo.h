#pragma once

#include <cstdint>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

// One load or show error as a mediation reports it.
struct ZantryErrorAdInfo {
    int32_t ErrorCode = 0;
    std::string ErrorMessage;
    int32_t AdNetworkErrorCode = 0;
    std::string AdNetworkErrorMessage;

    bool operator==(const ZantryErrorAdInfo&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Ads
