#pragma once

#include <cstdint>
#include <string>

namespace Zantry::Moxel::Privacy {

// The vendor id: the Play services app-set id and its scope. Blocking bridge calls: use it
// off the main thread.
class VendorIdHelperAndroid {
public:
    struct Result {
        std::string id;      // empty on failure
        int32_t scope = -1;  // -1 on failure
    };
    // Failures are logged (tag "VendorIdHelperAndroid") and give the failure values.
    static Result GetIdfaAndroidPlayService();
};

}  // namespace Zantry::Moxel::Privacy
