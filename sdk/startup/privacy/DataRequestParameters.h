#pragma once

#include <cstdint>
#include <string>

namespace Zantry::Moxel::Privacy {

// A data-access or data-deletion request, sent as a JSON body with the members in this
// order (then "action").
struct DataRequestParameters {
    std::string uuid;
    std::string appVersion;
    std::string zmVersion;
    std::string bundleId;
    std::string platform;
    std::string locale;
    std::string email;
    std::string studioName;
    int32_t gdprType = 0;
    std::string vendor_id;
    std::string zantry_user_id;
    std::string gaming_id;
};

}  // namespace Zantry::Moxel::Privacy
