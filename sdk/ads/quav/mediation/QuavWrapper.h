#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ads/quav/QuavContextSDK.h"
#include "sdk/ads/quav/mediation/QuavSetupMode.h"

namespace Zantry::Moxel::Internal::Ads {

// Sets up the Quav client once per process: its logger, the publisher signals and (with
// consent) their feeding from the SDK's hubs, the stored switches and the SDK parameters;
// in Standalone mode it also starts the plug-in. Main thread. There is no guard: the flag
// is set first, so a failing step is never retried and the exception reaches the caller.
class QuavWrapper {
public:
    // Keys in the order they are passed to the plug-in.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static void Setup(QuavSetupMode setupMode, bool consent, const Parameters* extraParameters);
    static bool IsInitialized();

    // The context-signal settings from remote configuration, the current record first.
    static QUAV::ContextSDK::QuavContextSDKConfig LoadContextSDKConfiguration();

    struct Internal {
        // Forgets the set-up and drops the hub handlers (a new process, for tests).
        static void Reset();
        // Runs inside the set-up right after the logger step (tests of a failing step).
        static void SetStepAfterLoggerForTests(std::function<void()> step);
    };
};

}  // namespace Zantry::Moxel::Internal::Ads
