#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/nefta/INeftaWrapper.h"

namespace Zantry::Moxel::Internal::Ads::Nefta {

// The rest of the program's way to the Nefta wrapper (registered once the Nefta SDK is
// ready) and to the stored switch of Nefta's own logging. Main thread.
class NeftaService {
public:
    static constexpr const char* LoggingEnabledPrefKey = "zantry.nefta.logging.enabled";

    static void Register(std::shared_ptr<INeftaWrapper> wrapper);
    static std::shared_ptr<INeftaWrapper> Current();
    static bool IsAvailable();

    // The stored switch (absent: off); the setter saves the store at once.
    static bool LoggingEnabled();
    static void SetLoggingEnabled(bool enabled);

    // None without a registered wrapper or when it fails.
    static std::optional<std::string> TryGetNuid();
    // Stores the switch, then passes it on: false without a wrapper or when that fails.
    static bool TrySetLoggingEnabled(bool enabled);

    struct Internal {
        // Forgets the registered wrapper (a new process, for tests).
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::Ads::Nefta
