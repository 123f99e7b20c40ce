#pragma once

#include <string>
#include <utility>

namespace Zantry::Identity::StickyId::Android {

// The hardware identifiers behind the legacy sticky id. Main thread only.
class AndroidNativeStickyId {
public:
    static constexpr const char* WidevineUuid = "edef8ba9-79d6-4ace-a3c8-27dcd51d21ed";
    static constexpr const char* GservicesUri = "content://com.google.android.gsf.gservices";

    // The first non-empty id of: the Widevine DRM device id ("mediadrm"), the services
    // framework id ("gsf"), the Android ID ("android"), the engine's device id ("engine").
    // Returns (raw id, label).
    static std::pair<std::string, std::string> GetStableStickyId();
};

}  // namespace Zantry::Identity::StickyId::Android
