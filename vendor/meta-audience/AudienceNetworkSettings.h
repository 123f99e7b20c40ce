#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vendor::MetaAudience {

// com.facebook.ads.AdSettings as the audience network's Android library offers it to the
// bridge: the static setDataProcessingOptions(String[] options, int country, int state).
// Each call is recorded. Without Register() the class is not packaged, and a lookup fails
// with ClassNotFoundException as on a device without the library. Thread-safe.
class AudienceNetworkSettings {
public:
    static constexpr const char* ClassName = "com.facebook.ads.AdSettings";

    struct DataProcessingOptions {
        std::vector<std::string> options;
        int32_t country = 0;
        int32_t state = 0;
        bool operator==(const DataProcessingOptions&) const = default;
    };

    static void Register();
    static void Unregister();

    // The calls so far, oldest first.
    static std::vector<DataProcessingOptions> Calls();
    static void ClearCalls();
};

}  // namespace Vendor::MetaAudience
