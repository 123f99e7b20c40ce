#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/startup/remoteconfig/cache/ZantryOrvelParamSnapshot.h"
#include "sdk/startup/remoteconfig/params/IPlayerLocalFacts.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// True before the main-thread executor exists, or on its thread.
bool OnParamsMainThread();

// The restart marks of the current account: what the counters, best score and level were
// when the player last changed account, so what goes out starts again from there.
class AccountBaseline {
public:
    static constexpr const char* LogTag = "ZOParams";
    static constexpr const char* Pending = "pending";
    using MarkMap = std::map<std::string, std::optional<std::string>>;

    // Nothing when the sign-out hold was already on (the account did not change again).
    // Off the main thread the capture is owed ("pending") and taken there.
    static void Capture(std::shared_ptr<const IPlayerLocalFacts> device, bool signOutHoldWasOn);
    // None when there are none. Takes an owed capture when on the main thread.
    static std::optional<MarkMap> Marks(const std::shared_ptr<const IPlayerLocalFacts>& device);
    // The device seen through the marks (the device itself without marks).
    static std::shared_ptr<const IPlayerLocalFacts> View(
        std::shared_ptr<const IPlayerLocalFacts> device);
    // The parameters with the restarted names set from the view, or removed when it has none.
    static ZantryOrvelParameters Restart(const ZantryOrvelParameters& parameters,
                                         const std::shared_ptr<const IPlayerLocalFacts>& device);

    struct Internal {
        // Forgets what was loaded (a new process, for tests).
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
