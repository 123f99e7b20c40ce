#pragma once

#include <exception>
#include <string>

namespace Zantry::Moxel::Privacy {

// The advertising id and whether ad tracking is on. The engine offers no advertising-id
// request of its own on this platform, so the Play services client answers. Blocking
// bridge calls: use it off the main thread.
class IdfaHelperAndroid {
public:
    static constexpr const char* kZeroId = "00000000-0000-0000-0000-000000000000";

    struct Result {
        std::string advertisingId = kZeroId;
        bool trackingEnabled = false;
        // The exception to hand to crash reporting (on the main thread), if one was thrown.
        std::exception_ptr error;
    };
    // Failures are logged (tag "IdfaHelperAndroid") and give the zero id, tracking off.
    static Result RequestAdvertisingId();
};

}  // namespace Zantry::Moxel::Privacy
