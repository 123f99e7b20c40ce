#pragma once

#include <functional>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

// Runs an action after a delay; what BackoffRetryAction waits with.
class IActionDelayer {
public:
    virtual ~IActionDelayer() = default;
    // Seconds of the clock LastDelay is measured on.
    virtual float TimeNow() const = 0;
    // The identifier of the new wait.
    virtual std::string DelayAction(float delay, std::function<void()> callback,
                                    const std::string& name) = 0;
    // Nothing for an identifier it does not know.
    virtual void CancelAction(const std::string& coroutineId) = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
