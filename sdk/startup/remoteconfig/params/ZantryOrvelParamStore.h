#pragma once

#include <optional>
#include <string>

#include "sdk/startup/remoteconfig/cache/ZantryOrvelParamSnapshot.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamEcho.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The player's request-parameter state: what a request carries, what a backend answer
// writes back, and the account changes in between. Writes on the main thread only.
class ZantryOrvelParamStore {
public:
    static constexpr const char* LogTag = "ZOParams";

    // The providers' parameters with the kept echo restored into them.
    static ZantryOrvelParameters CaptureParameters();
    static ZantryOrvelParamSnapshot Capture();
    static ZantryOrvelParamSnapshot CaptureFrom(const ZantryOrvelParameters& parameters);

    // The stored seed id, else a new one; none off the main thread.
    static std::optional<std::string> GetOrCreateSeedId();
    // False for an answer whose request went out before the player was forgotten.
    static bool ApplySyncOutcome(const ConfigSyncOutcome& outcome, int epochAtRequest);
    static bool BindIdentity(const std::optional<std::string>& identity);
    static void ApplyEcho(const std::shared_ptr<const ZantryOrvelParamEcho>& echo,
                          const std::optional<std::string>& newSeedId);

    // Once at start: honours a pending request to be forgotten.
    static void Initialize();
    static void ForgetPlayer();
    static void ForgetSessionAccount();
    static void ClearGamingId();

    static std::optional<std::string> SessionAccountId();
    static void SetSessionAccountId(const std::optional<std::string>& id);

    struct Internal {
        // A new process for the store, its profile and its baseline (tests).
        static void Reset();
    };

private:
    static bool IsSafeToWrite();
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
