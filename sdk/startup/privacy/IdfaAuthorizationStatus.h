#pragma once

#include <cstdint>

namespace Zantry::Moxel::Privacy {

// The player's answer to tracking; sent to the privacy service by name.
enum class IdfaAuthorizationStatus : int32_t {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};

// "NotDetermined", "Restricted", "Denied", "Authorized".
const char* IdfaAuthorizationStatusName(IdfaAuthorizationStatus status);

}  // namespace Zantry::Moxel::Privacy
