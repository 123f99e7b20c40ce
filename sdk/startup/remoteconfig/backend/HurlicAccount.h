#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sys/Task.h"
#include "sdk/startup/remoteconfig/backend/HurlicTypes.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

class RemoteConfigRefreshResult;
using RemoteConfigRefreshResultPtr = std::shared_ptr<RemoteConfigRefreshResult>;
using RefreshTask = ::Engine::Task<RemoteConfigRefreshResultPtr>;

// The mid-session refresh controller's entries an account change needs. Each one left
// empty does nothing (and the sign-in refresh is then none).
struct ZantryOrvelRefreshSeam {
    std::function<void(bool promote)> promoteIdentityOnNextRefresh;
    std::function<void()> refreshAfterAccountChange;
    std::function<std::optional<RefreshTask>()> refreshAfterSignIn;

    static ZantryOrvelRefreshSeam& Get();
};

enum class HurlicEnvironment { Sandbox = 0, Production = 1 };

// The settings asset "HurlicTransportSettings": one deployment per environment.
class HurlicTransportSettings {
public:
    struct Deployment {
        std::string endpoint;
        std::string serverKey;
        bool IsBlank() const { return endpoint.empty() && serverKey.empty(); }
    };

    std::optional<Deployment> _sandbox;
    std::optional<Deployment> _production;

    // The deployment's values, trimmed; empty when it is missing.
    HurlicConnection For(HurlicEnvironment environment) const;
    // False for a missing or blank deployment; true with the reason when its endpoint does
    // not resolve.
    bool TryFindProblem(HurlicEnvironment environment, HurlicTransportDecision& decision) const;
    std::optional<Deployment> Sandbox() const { return _sandbox; }
    std::optional<Deployment> Production() const { return _production; }

    // Throws on malformed text or members of the wrong kind.
    static std::shared_ptr<HurlicTransportSettings> FromJson(const std::string& text);
};

enum class HurlicConnectionOrigin { None = 0, GameSupplied = 1, Asset = 2 };

// Where the backend's endpoint and server key come from: the game's, else the asset's
// production deployment.
class HurlicConnectionSource {
public:
    static constexpr const char* Tag = "HurlicConnectionSource";

    static void SetGameSupplied(const std::optional<std::string>& endpoint,
                                const std::optional<std::string>& serverKey);
    static HurlicConnection Resolve(HurlicConnectionOrigin& origin);
    static HurlicConnection Resolve();
    static std::shared_ptr<const HurlicTransportSettings> Settings();
    static HurlicEnvironment ActiveEnvironment() { return HurlicEnvironment::Production; }
    static HurlicEnvironment AssetEnvironment() { return HurlicEnvironment::Production; }
    static bool HasDiscardedGameSuppliedConnection();

    struct Internal {
        static void Reset();
    };
};

// The player's device id on the game's earlier backend stack, sent for the migration of
// the account.
class PreviousDeviceIdSource {
public:
    static constexpr const char* Tag = "PreviousDeviceIdSource";
    static constexpr const char* SetterName = "SetPreviousHurlicDeviceId";
    static constexpr size_t MinServerDeviceIdBytes = 10;
    static constexpr size_t MaxServerDeviceIdBytes = 128;

    static void SetGameSupplied(const std::optional<std::string>& previousDeviceId);
    static void Store(const std::string& trimmed, const std::string& apiName);
    static std::optional<std::string> ForRequest(const std::optional<std::string>& deviceId);
    static HurlicLegacyIdState StateFor(const std::optional<std::string>& sent);
    static bool IsZeroed(const std::string& value);
    static bool LooksUnusable(const std::string& value);
    static bool HasSpaceOrControlCharacter(const std::string& value);
    static bool IsLateForThisSessionsRequest(HurlicTransportDecision decision, int epochAtRequest);
    static std::optional<std::string> Stored();
    static bool SuppliedIdLooksUnusable();
    static bool HasRefusedZeroedValue();
    static bool HasRefusedUnusableValue();
    static bool IsDroppingOurOwnStickyId();

    struct Internal {
        static void Reset();
    };
};

enum class AccountChange : int { SignOut = 1, DeleteData = 2 };

// Everything kept for the player that an account change forgets, in a fixed order.
class AccountState {
public:
    static constexpr int Always = 3;

    struct ForgetContext {
        bool SignOutHoldWasOn = false;
    };
    struct Entry {
        std::string Name;
        int ForgottenOn = 0;
        std::function<void(const ForgetContext&)> Forget;
    };

    static void Forget(AccountChange change);
    static void ForgetCachedConfig();
    static const std::vector<Entry>& Entries();
};

// The refresh owed or scheduled after an account change.
class AccountRefresh {
public:
    static void RefreshOrOweOne();
    static void ScheduleRefresh();
    static void RunScheduledRefresh();
    static void CancelPendingRefresh();
    static void OnZantryOrvelInitialized();
    static bool IsRefreshScheduled();
    static bool IsRefreshOwed();

    struct Internal {
        static void Reset();
    };

private:
    friend class HurlicSignIn;
    static void OweRefresh(bool owed);
};

class HurlicSignIn {
public:
    static constexpr const char* Tag = "HurlicSignIn";
    static constexpr const char* ApiName = "NotifyHurlicSignedIn";

    static std::optional<RefreshTask> Notify(const std::optional<std::string>& previousDeviceId);
    static std::optional<RefreshTask> RefreshAfterEndingTheHold();
    static void OnZantryOrvelInitialized();
    static void CancelRefreshOwedAtInit();
    static bool IsRefreshOwed();

    struct Internal {
        static void Reset();
    };
};

class HurlicSignOut {
public:
    static constexpr const char* Tag = "ZOParams";
    static void Notify();
};

enum class DebugZOTransportMode { Auto = 0, ForceDirectZo = 1, ForceHurlic = 2 };

// The debugger's transport override: stored, but never consulted.
class DebugZOTransportOverride {
public:
    static constexpr const char* TRANSPORT_MODE_KEY = "zoTransportMode";
    static constexpr const char* ENVIRONMENT_KEY = "zoHurlicEnvironment";
    static constexpr int ENVIRONMENT_UNSET = -1;

    static DebugZOTransportMode Mode() { return DebugZOTransportMode::Auto; }
    static std::optional<HurlicEnvironment> Environment() { return std::nullopt; }
    static void SetMode(DebugZOTransportMode mode);
    static void SetEnvironment(std::optional<HurlicEnvironment> environment);
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
