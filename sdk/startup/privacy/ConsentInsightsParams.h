#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zantry::Moxel::Privacy {

// The consent report, sent as the query of a GET.
struct ConsentInsightsParams {
    std::string bundle_id;
    bool ads_consent = false;
    bool analytics_consent = false;
    std::optional<std::string> locale;
    std::string uuid;
    std::string user;
    std::string popup_version;
    std::string os_type;
    std::string app_version;
    std::string zm_version;
    std::string studio_name;
    std::string vendor_id;
    // -1 when the vendor id has no scope.
    int32_t android_scope = 0;
    std::string zantry_user_id;
    std::string idfa_authorization_status;
};

}  // namespace Zantry::Moxel::Privacy
