#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/startup/remoteconfig/cache/ZantryOrvelParamSnapshot.h"
#include "sdk/startup/remoteconfig/params/IPlayerLocalFacts.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamEcho.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

struct RestoredParam {
    double Amount = 0;
    std::optional<std::string> Text;
    // The local value, as text, when the entry was written.
    std::optional<std::string> Baseline;
    bool operator==(const RestoredParam&) const = default;
};

struct PlayerProfileDocument {
    std::optional<std::string> Identity;
    std::vector<std::pair<std::string, RestoredParam>> Values;
};

// The backend's echo kept for the player, so later requests carry on from where the
// backend left off. Persisted on the Blackboard under "ZantryOrvelPlayerProfile". Main thread.
class PlayerProfileCache {
public:
    static constexpr const char* Key = "ZantryOrvelPlayerProfile";
    static constexpr const char* LogTag = "ZOProfileCache";

    static ZantryOrvelParameters Restore(const ZantryOrvelParameters& parameters);
    static void ApplyEcho(const std::shared_ptr<const ZantryOrvelParamEcho>& echo);
    // True when a profile of another account was dropped.
    static bool BindIdentity(const std::optional<std::string>& identity);
    static void Drop();
    static void CaptureAccountBaseline(bool signOutHoldWasOn);
    static bool HoldsAnything();
    // The host's local facts, or none known.
    static std::shared_ptr<const IPlayerLocalFacts> DeviceFacts();
    // The device facts through the account baseline.
    static std::shared_ptr<const IPlayerLocalFacts> LocalFacts();

    struct Internal {
        static void Reset();
        static PlayerProfileDocument Document();
    };
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
